#pragma once
// Per-device key-value storage of int, float and string values.
// A read with a missing key, or of a value stored with another type, yields the default.

#include <memory>
#include <string>
#include <string_view>

namespace lc {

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
};

// The store the game uses; tests and the headless runner install their own.
// Defaults to an in-memory store until one is installed; installing null goes
// back to a fresh in-memory store.
DeviceStore& CurrentDeviceStore();
void InstallDeviceStore(std::unique_ptr<DeviceStore> store);

}  // namespace lc
