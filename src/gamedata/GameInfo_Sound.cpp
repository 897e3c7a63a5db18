#include "gamedata/BGMSoundTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/GameInfo.h"

namespace lc {

std::string GameInfo::GetSoundTID(eSound Sound) const {
    switch (Sound) {
        case eSound::BGM_Lobby: return "BGM_LobbyScene";
        case eSound::BGM_Game: return "BGM_GameScene";
        case eSound::Eff_Vitory: return "Eff_Victory";
        case eSound::Eff_Lose: return "Eff_Lose";
        case eSound::Eff_ButtonClick: return "Eff_ButtonClick";
        case eSound::Eff_Occupy: return "Eff_Occupy";
        case eSound::Eff_Occupy_Percent: return "Eff_Occupy_Percent";
        case eSound::Eff_CharacterAttack: return "Eff_ChracterAttack";
        case eSound::Eff_StarGet: return "Eff_StarGet";
        case eSound::Eff_ResultCoinGet: return "Eff_ResultCoinGet";
        case eSound::Eff_Dot: return "Eff_Dot";
        case eSound::Eff_Cut: return "Eff_Cut";
        case eSound::Eff_Join: return "Eff_Join";
    }
    return {};
}

eSoundType GameInfo::GetSoundType(eSound Sound) const {
    const int v = static_cast<int>(Sound);
    if (v == 0 || v == 1) return eSoundType::BGM;
    if (v >= 2) return eSoundType::Effect;
    return eSoundType::None;
}

SoundInfo GameInfo::GetSoundInfo(eSound Sound) const {
    SoundInfo info;
    const std::string tid = GetSoundTID(Sound);
    if (Sound == eSound::BGM_Lobby || Sound == eSound::BGM_Game) {
        if (const BGMSoundTable* row = BGMSoundTable::Get(tid)) {
            info.SoundName = row->File;
            info.Volume = row->SoundVolume;
            info.LoopCnt = -1;
        }
        return info;
    }
    if (const EffectSoundTable* row = EffectSoundTable::Get(tid)) {
        info.SoundName = row->File;
        info.bOverLap = row->Overlap;
        info.Volume = row->SoundVolume;
        info.bBGMStop = row->OffBGM;
        info.LoopCnt = row->LoopCount;
    }
    return info;
}

}  // namespace lc
