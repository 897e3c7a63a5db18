#pragma once
// Per-device key-value storage of int, float and string values.
// A read with a missing key, or of a value stored with another type, yields the default.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lc {

// How the store came to be at start-up, and whether what is set is kept.
enum class StoreState {
    Memory,    // kept in memory by request (tests, benchmarks): nothing is meant to last
    Fresh,     // a new, empty file
    Opened,    // an existing file, opened as it was
    Damaged,   // the file was damaged: kept aside, a new one made with every entry still readable
    Unusable,  // the file cannot be written (locked, a folder in its place, no space): values last for this run only
};

struct StoreStatus {
    StoreState state = StoreState::Memory;
    std::filesystem::path file;
    std::string reason;            // Damaged, Unusable: what is wrong
    std::filesystem::path keptAs;  // Damaged: where the damaged file was put
    int rescuedEntries = 0;        // Damaged: entries copied from it into the new store

    bool IsSaving() const { return state != StoreState::Memory && state != StoreState::Unusable; }
};

// "memory", "fresh", "opened", "damaged", "unusable".
std::string_view StoreStateName(StoreState state);
// One line for the player or the log about a damaged or unusable store; empty otherwise.
std::string StoreProblem(const StoreStatus& status);

class DeviceStore {
public:
    virtual ~DeviceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    // Every set is durable when it returns (committed).
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // A store on a file reports how it opened; a write that fails later makes it Unusable.
    virtual StoreStatus Status() const { return {}; }
};

// The store the game uses; tests and the headless runner install their own.
// Defaults to an in-memory store until one is installed; installing null goes
// back to a fresh in-memory store.
DeviceStore& CurrentDeviceStore();
void InstallDeviceStore(std::unique_ptr<DeviceStore> store);

}  // namespace lc
