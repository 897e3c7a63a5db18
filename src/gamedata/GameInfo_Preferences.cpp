#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"

namespace lc {
namespace {

eSoundOnOff SwitchOf(IntKey key) { return DeviceKeys::Read(key) == 1 ? eSoundOnOff::On : eSoundOnOff::Off; }

}  // namespace

void GameInfo::SaveBGM(bool bOn) { DeviceKeys::Write(DeviceKeys::BGM, bOn ? 1 : 0); }
eSoundOnOff GameInfo::GetSaveBGM() const { return SwitchOf(DeviceKeys::BGM); }

void GameInfo::SaveEffectSound(bool bOn) { DeviceKeys::Write(DeviceKeys::EffectSound, bOn ? 1 : 0); }
eSoundOnOff GameInfo::GetSaveEffectSound() const { return SwitchOf(DeviceKeys::EffectSound); }

bool GameInfo::IsShowGradeGuide() const { return DeviceKeys::Read(DeviceKeys::ShowGradeGuide) != 0; }
void GameInfo::SetShowGradeGuide() { DeviceKeys::Write(DeviceKeys::ShowGradeGuide, 1); }

void GameInfo::SaveLogIn(bool bLogIn) { DeviceKeys::Write(DeviceKeys::LogIn, bLogIn ? 1 : 0); }
bool GameInfo::GetSaveLogIn() const { return DeviceKeys::Read(DeviceKeys::LogIn) == 1; }

void GameInfo::SaveFirstLogIn() { DeviceKeys::Write(DeviceKeys::FirstLogIn, 1); }
int GameInfo::GetFirstLogIn() const { return DeviceKeys::Read(DeviceKeys::FirstLogIn); }

void GameInfo::SaveColourBlindColours(bool bOn) {
    DeviceKeys::Write(DeviceKeys::ColourBlindColours, bOn ? 1 : 0);
    if (bColourBlindColours == bOn) return;
    bColourBlindColours = bOn;
    LookChanged.OnNext(Unit{});
}
void GameInfo::SaveLinePatterns(bool bOn) {
    DeviceKeys::Write(DeviceKeys::LinePatterns, bOn ? 1 : 0);
    if (bLinePatterns == bOn) return;
    bLinePatterns = bOn;
    LookChanged.OnNext(Unit{});
}
void GameInfo::LoadLookPreferences() {
    bColourBlindColours = DeviceKeys::Read(DeviceKeys::ColourBlindColours) == 1;
    bLinePatterns = DeviceKeys::Read(DeviceKeys::LinePatterns) == 1;
}

void GameInfo::SaveNRU() { DeviceKeys::Write(DeviceKeys::NRU, 1); }
int GameInfo::GetNRU() const { return DeviceKeys::Read(DeviceKeys::NRU); }

}  // namespace lc
