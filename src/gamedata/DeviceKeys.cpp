#include "gamedata/DeviceKeys.h"

#include <set>

#include "platform/log.h"
#include "platform/store/device_store.h"

namespace lc::DeviceKeys {

NamedDeviceKey<int> Character(int characterIdx) { return {"Character_" + std::to_string(characterIdx), 0}; }

NamedDeviceKey<std::string_view> StageRecord(std::string_view stageTypeName, int stageIdx) {
    return {"Stage_" + std::string(stageTypeName) + "_" + std::to_string(stageIdx), ""};
}

NamedDeviceKey<int> StagePage(std::string_view stageTypeName) { return {std::string(stageTypeName), 0}; }

NamedDeviceKey<int> ToolUseCount(std::string_view actingName) {
    return {std::string(actingName), 0, StoredRange::Count};
}

NamedDeviceKey<int> AchievementDone(std::string_view achievementName) { return {std::string(achievementName), 0}; }

namespace {

// Keys already reported as out of range in the installed store: a value read
// every frame must not fill the log. Forgotten when the key is written.
std::set<std::string, std::less<>>& ReportedKeys(const DeviceStore& store) {
    static const DeviceStore* reportedFor = nullptr;
    static std::set<std::string, std::less<>> keys;
    if (reportedFor != &store) {
        reportedFor = &store;
        keys.clear();
    }
    return keys;
}

template <typename T>
T OutOfRange(DeviceStore& store, const DeviceKey<T>& key, T value) {
    if (ReportedKeys(store).emplace(key.name).second)
        Debug::LogError("Stored value " + std::to_string(value) + " of \"" + std::string(key.name) + "\" is outside " +
                        std::to_string(key.range.Min) + "-" + std::to_string(key.range.Max) + "; it reads as " +
                        std::to_string(key.defaultValue));
    return key.defaultValue;
}

}  // namespace

int Read(IntKey key) {
    DeviceStore& store = CurrentDeviceStore();
    const int value = store.GetInt(key.name, key.defaultValue);
    return key.range.Contains(value) ? value : OutOfRange(store, key, value);
}

float Read(FloatKey key) {
    DeviceStore& store = CurrentDeviceStore();
    const float value = store.GetFloat(key.name, key.defaultValue);
    return key.range.Contains(value) ? value : OutOfRange(store, key, value);
}
std::string Read(StringKey key) { return CurrentDeviceStore().GetString(key.name, key.defaultValue); }

void Write(IntKey key, int value) {
    DeviceStore& store = CurrentDeviceStore();
    auto& reported = ReportedKeys(store);
    if (auto it = reported.find(key.name); it != reported.end()) reported.erase(it);
    store.SetInt(key.name, key.range.Clamp(value));
}
void Write(FloatKey key, float value) {
    DeviceStore& store = CurrentDeviceStore();
    auto& reported = ReportedKeys(store);
    if (auto it = reported.find(key.name); it != reported.end()) reported.erase(it);
    store.SetFloat(key.name, value);
}
void Write(StringKey key, std::string_view value) { CurrentDeviceStore().SetString(key.name, value); }

}  // namespace lc::DeviceKeys
