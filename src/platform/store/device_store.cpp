#include "platform/store/device_store.h"

#include "platform/store/in_memory_device_store.h"

namespace lc {
namespace {

std::unique_ptr<DeviceStore>& StoreSlot() {
    static std::unique_ptr<DeviceStore> store = std::make_unique<InMemoryDeviceStore>();
    return store;
}

}  // namespace

std::string_view StoreStateName(StoreState state) {
    switch (state) {
        case StoreState::Memory: return "memory";
        case StoreState::Fresh: return "fresh";
        case StoreState::Opened: return "opened";
        case StoreState::Damaged: return "damaged";
        case StoreState::Unusable: return "unusable";
    }
    return "unknown";
}

std::string StoreProblem(const StoreStatus& status) {
    const std::string file = "\"" + status.file.string() + "\"";
    if (status.state == StoreState::Damaged)
        return "the saved progress in " + file + " could not be read (" + status.reason + "); a copy was kept in \"" +
               status.keptAs.string() + "\" and " + std::to_string(status.rescuedEntries) +
               (status.rescuedEntries == 1 ? " entry was" : " entries were") + " rescued from it";
    if (status.state == StoreState::Unusable)
        return "progress is not being saved: the device store " + file + " cannot be used (" + status.reason + ")";
    return {};
}

DeviceStore& CurrentDeviceStore() { return *StoreSlot(); }

// Installing null falls back to an empty in-memory store rather than leaving the
// game without one.
void InstallDeviceStore(std::unique_ptr<DeviceStore> store) {
    StoreSlot() = store ? std::move(store) : std::make_unique<InMemoryDeviceStore>();
}

}  // namespace lc
