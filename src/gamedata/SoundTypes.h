#pragma once
// Sound ids and their playing rules.

#include <string>

namespace lc {

// The value is also the index into the sound list.
enum class eSound : int {
    BGM_Lobby = 0,
    BGM_Game = 1,
    Eff_Vitory = 2,
    Eff_Lose = 3,
    Eff_ButtonClick = 4,
    Eff_Occupy = 5,
    Eff_Occupy_Percent = 6,
    Eff_CharacterAttack = 7,
    Eff_StarGet = 8,
    Eff_ResultCoinGet = 9,
    Eff_Dot = 10,
    Eff_Cut = 11,
    Eff_Join = 12,
};
inline constexpr int kSoundCount = 13;

enum class eSoundType : int { None = 0, BGM = 1, Effect = 2 };

struct SoundInfo {
    std::string SoundName;   // audio resource path
    bool bOverLap = false;   // a new start may overlap the running one
    float Volume = 0.0f;     // 0..1
    bool bBGMStop = false;   // lower the game music while this plays
    int LoopCnt = 0;         // -1 loops forever
};

}  // namespace lc
