#include "platform/store/in_memory_device_store.h"

namespace lc {

template <typename T>
const T* InMemoryDeviceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void InMemoryDeviceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int InMemoryDeviceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float InMemoryDeviceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string InMemoryDeviceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void InMemoryDeviceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void InMemoryDeviceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void InMemoryDeviceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool InMemoryDeviceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void InMemoryDeviceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void InMemoryDeviceStore::DeleteAll() { values_.clear(); }

}  // namespace lc
