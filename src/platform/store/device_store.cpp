#include "platform/store/device_store.h"

#include "platform/store/in_memory_device_store.h"

namespace lc {
namespace {

std::unique_ptr<DeviceStore>& StoreSlot() {
    static std::unique_ptr<DeviceStore> store = std::make_unique<InMemoryDeviceStore>();
    return store;
}

}  // namespace

DeviceStore& CurrentDeviceStore() { return *StoreSlot(); }

// Installing null falls back to an empty in-memory store rather than leaving the
// game without one.
void InstallDeviceStore(std::unique_ptr<DeviceStore> store) {
    StoreSlot() = store ? std::move(store) : std::make_unique<InMemoryDeviceStore>();
}

}  // namespace lc
