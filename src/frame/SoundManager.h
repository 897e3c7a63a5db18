#pragma once
// Music and sound effects by id, with their rules from the sound tables, honouring
// the player's music and effects switches.

#include <map>
#include <optional>
#include <vector>

#include "frame/MonoSingleton.h"
#include "gamedata/SoundTypes.h"
#include "platform/audio.h"
#include "platform/routine.h"

namespace lc {

class SoundManager : public MonoSingleton<SoundManager> {
public:
    // Indexed by eSound; the ids without a table row hold no entry.
    std::vector<std::optional<SoundInfo>> SoundInfoList;
    std::map<eSound, Ref<AudioSource>> AudioSourceList;
    static inline bool bInit = false;

    void Init();
    void InitForLobby();
    void InitForGame();
    void ListAdd(eSound Sound);
    void Play(eSound Sound);
    void Stop(eSound Sound);
    void StopAll();
    void SetGameBGMVolume(bool bOn);

    AudioSource* Player(eSound Sound) const;
    const SoundInfo* Info(eSound Sound) const;

protected:
    void Start() override;
    void OnSingletonDestroy() override;

private:
    Routine DuckGameMusic(eSound Sound);
    Routine ReleasePlayedMusic();
    bool ownsInit_ = false;
};

}  // namespace lc
