#include <string>

#include "gamedata/DeviceKeys.h"
#include "gamedata/DeviceLanguageMap.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/LanguageCode.h"
#include "platform/device_language.h"
#include "platform/log.h"
#include "platform/ui/text_language.h"

namespace lc {

void GameInfo::InitGameLanguage() {
    std::string tag;
    ReadDeviceLanguage(tag);  // no usable locale leaves the tag empty, which maps to English
    InitGameLanguage(tag);
}

void GameInfo::InitGameLanguage(std::string_view deviceLanguageTag) {
    const int stored = DeviceKeys::Read(DeviceKeys::game_language);
    const ELanguage storedLanguage = static_cast<ELanguage>(stored);
    if (stored != DeviceKeys::game_language.defaultValue && !IsTextLanguage(storedLanguage)) {
        // A damaged or foreign value would leave the game without any text: choose again.
        Debug::LogWarning("Stored game_language " + std::to_string(stored) +
                          " is not a language; using the device language");
    }
    if (IsTextLanguage(storedLanguage))
        ChangeLanguage(storedLanguage);
    else
        ChangeLanguage(deviceLanguageTag);
}

void GameInfo::ChangeLanguage(ELanguage language) {
    if (!IsTextLanguage(language)) return;
    DeviceKeys::Write(DeviceKeys::game_language, static_cast<int>(language));
    GameTextManager::Instance().Initialize(language);
    // Han characters take the forms of the language shown (Japanese, Korean,
    // simplified or traditional Chinese), so the renderers follow it.
    TextLanguage::Set(LanguageCode(language));
    gameLanguage.SetValue(language);
}

void GameInfo::ChangeLanguage(std::string_view deviceLanguageTag) {
    ChangeLanguage(LanguageFromDeviceTag(deviceLanguageTag));
}

}  // namespace lc
