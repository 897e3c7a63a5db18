#pragma once
// The process-wide game state: one instance, created on first use and kept for
// the run. Members are grouped by area; each area's code lives in its own file,
// GameInfo_<Area>.cpp. All state that survives a restart goes through the keys of
// DeviceKeys.h.

#include <string_view>

#include "frame/Singleton.h"
#include "gamedata/ELanguage.h"
#include "gamedata/SoundOnOff.h"
#include "platform/observable.h"

namespace lc {

class GameInfo : public Singleton<GameInfo> {
public:
    GameInfo() = default;

    // ---- Preferences (GameInfo_Preferences.cpp) --------------------------------
    void SaveBGM(bool bOn);
    eSoundOnOff GetSaveBGM() const;  // On only when "BGM" is 1
    void SaveEffectSound(bool bOn);
    eSoundOnOff GetSaveEffectSound() const;  // On only when "EffectSound" is 1
    bool IsShowGradeGuide() const;           // the rating request was shown already
    void SetShowGradeGuide();
    void SaveLogIn(bool bLogIn);
    bool GetSaveLogIn() const;
    void SaveFirstLogIn();
    int GetFirstLogIn() const;
    void SaveNRU();
    int GetNRU() const;

    // ---- Language (GameInfo_Language.cpp) ---------------------------------------
    // The committed text language; None until the first ChangeLanguage.
    ReactiveProperty<ELanguage> gameLanguage{ELanguage::None};

    // The stored choice, or on the first start the device's language.
    void InitGameLanguage();
    // The same with the device language given as a tag ("pt_BR").
    void InitGameLanguage(std::string_view deviceLanguageTag);
    // Stores the choice, reloads the texts and notifies gameLanguage. None (and
    // any value that is not a language) changes nothing.
    void ChangeLanguage(ELanguage language);
    // Maps a device language tag and changes to it.
    void ChangeLanguage(std::string_view deviceLanguageTag);
};

}  // namespace lc
