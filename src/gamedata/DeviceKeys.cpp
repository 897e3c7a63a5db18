#include "gamedata/DeviceKeys.h"

#include "platform/store/device_store.h"

namespace lc::DeviceKeys {

NamedDeviceKey<int> Character(int characterIdx) { return {"Character_" + std::to_string(characterIdx), 0}; }

NamedDeviceKey<std::string_view> StageRecord(std::string_view stageTypeName, int stageIdx) {
    return {"Stage_" + std::string(stageTypeName) + "_" + std::to_string(stageIdx), ""};
}

NamedDeviceKey<int> StagePage(std::string_view stageTypeName) { return {std::string(stageTypeName), 0}; }

NamedDeviceKey<int> ToolUseCount(std::string_view actingName) { return {std::string(actingName), 0}; }

NamedDeviceKey<int> AchievementDone(std::string_view achievementName) { return {std::string(achievementName), 0}; }

int Read(IntKey key) { return CurrentDeviceStore().GetInt(key.name, key.defaultValue); }
float Read(FloatKey key) { return CurrentDeviceStore().GetFloat(key.name, key.defaultValue); }
std::string Read(StringKey key) { return CurrentDeviceStore().GetString(key.name, key.defaultValue); }

void Write(IntKey key, int value) { CurrentDeviceStore().SetInt(key.name, value); }
void Write(FloatKey key, float value) { CurrentDeviceStore().SetFloat(key.name, value); }
void Write(StringKey key, std::string_view value) { CurrentDeviceStore().SetString(key.name, value); }

}  // namespace lc::DeviceKeys
