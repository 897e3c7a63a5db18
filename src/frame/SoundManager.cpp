#include "frame/SoundManager.h"

#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "platform/audio_wav.h"

namespace lc {

void SoundManager::Start() {
    if (bInit) {
        GameObject::Destroy(gameObject());
        return;
    }
    bInit = true;
    ownsInit_ = true;
    StartCoroutine(ReleasePlayedMusic());
}

// Music is read from its file as it plays; what has been played goes from
// memory every few seconds instead of piling up to the whole piece.
Routine SoundManager::ReleasePlayedMusic() {
    constexpr float kEverySeconds = 5.0f;
    for (;;) {
        co_await WaitForSecondsRealtime(kEverySeconds);
        for (const auto& [sound, ref] : AudioSourceList)
            if (const AudioSource* player = ref.Get(); player && player->clip) ReleaseResidentSamples(*player->clip);
    }
}

void SoundManager::OnSingletonDestroy() {
    if (ownsInit_) bInit = false;
}

void SoundManager::Init() {
    SoundInfoList.clear();
    GameInfo& info = GameInfo::Instance();
    for (int i = 0; i < kSoundCount; ++i) {
        const auto s = static_cast<eSound>(i);
        if (s == eSound::Eff_ButtonClick || s == eSound::Eff_CharacterAttack) {
            SoundInfoList.emplace_back(std::nullopt);
            continue;
        }
        SoundInfoList.emplace_back(info.GetSoundInfo(s));
    }
}

const SoundInfo* SoundManager::Info(eSound Sound) const {
    const auto i = static_cast<size_t>(Sound);
    if (i >= SoundInfoList.size() || !SoundInfoList[i]) return nullptr;
    return &*SoundInfoList[i];
}

AudioSource* SoundManager::Player(eSound Sound) const {
    auto it = AudioSourceList.find(Sound);
    return it == AudioSourceList.end() ? nullptr : it->second.Get();
}

void SoundManager::ListAdd(eSound Sound) {
    if (Player(Sound)) return;
    const SoundInfo* info = Info(Sound);
    if (!info) return;
    auto* source = gameObject()->AddComponent<AudioSource>();
    // A sound without a table row has no file: its player stays silent.
    if (!info->SoundName.empty()) source->clip = ResourceManager::Instance()->GetAudioClip(info->SoundName);
    source->SetVolume(info->Volume);
    source->loop = info->LoopCnt == -1;
    AudioSourceList[Sound] = source;
}

void SoundManager::InitForLobby() { ListAdd(eSound::BGM_Lobby); }

void SoundManager::InitForGame() {
    for (eSound s : {eSound::BGM_Game, eSound::Eff_Vitory, eSound::Eff_Lose, eSound::Eff_StarGet,
                     eSound::Eff_ResultCoinGet, eSound::Eff_Occupy, eSound::Eff_Occupy_Percent, eSound::Eff_Dot,
                     eSound::Eff_Cut, eSound::Eff_Join})
        ListAdd(s);
}

void SoundManager::Play(eSound Sound) {
    GameInfo& info = GameInfo::Instance();
    const eSoundType type = info.GetSoundType(Sound);
    if (type == eSoundType::Effect && info.GetSaveEffectSound() == eSoundOnOff::Off) return;
    if (type == eSoundType::BGM && info.GetSaveBGM() == eSoundOnOff::Off) return;
    AudioSource* player = Player(Sound);
    const SoundInfo* rules = Info(Sound);
    if (!player || !rules) return;
    if (!rules->bOverLap) player->Stop();
    if (rules->bBGMStop) StartCoroutine(DuckGameMusic(Sound));
    if (rules->bOverLap && player->isPlaying()) {
        // The player holds one voice: an overlapping start plays a second copy
        // next to it on a player of its own that goes away with the sound.
        auto* extra = gameObject()->AddComponent<AudioSource>();
        extra->clip = player->clip;
        extra->SetVolume(player->volume());
        extra->Play();
        StartCoroutine([](Ref<AudioSource> src) -> Routine {
            co_await WaitUntil([src] { return !src || !src->isPlaying(); });
            if (src) GameObject::Destroy(src.Get());
        }(extra));
        return;
    }
    player->Play();
}

Routine SoundManager::DuckGameMusic(eSound Sound) {
    AudioSource* music = Player(eSound::BGM_Game);
    const SoundInfo* musicRules = Info(eSound::BGM_Game);
    if (!music || !musicRules) co_return;
    Ref<AudioSource> musicRef(music);
    const float tableVolume = musicRules->Volume;
    music->SetVolume(tableVolume * 0.5f);
    co_await WaitUntil([this, Sound] {
        AudioSource* p = Player(Sound);
        return !p || !p->isPlaying();
    });
    if (musicRef) musicRef->SetVolume(tableVolume);
}

void SoundManager::Stop(eSound Sound) {
    if (AudioSource* p = Player(Sound)) p->Stop();
}

void SoundManager::StopAll() {
    for (auto& [id, ref] : AudioSourceList)
        if (AudioSource* p = ref.Get()) p->Stop();
}

void SoundManager::SetGameBGMVolume(bool bOn) {
    AudioSource* music = Player(eSound::BGM_Game);
    const SoundInfo* rules = Info(eSound::BGM_Game);
    if (!music || !rules) return;
    music->SetVolume(bOn ? rules->Volume : 0.0f);
}

}  // namespace lc
