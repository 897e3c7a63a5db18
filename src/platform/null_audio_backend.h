#pragma once
// Silent playback with real timing: a voice plays for its clip's length in
// unscaled game time (forever when looping), so isPlaying and time behave as
// with a sound device, and runs stay deterministic.

#include <map>

#include "platform/audio.h"

namespace lc {

class NullAudioBackend : public AudioBackend {
public:
    std::string_view name() const override { return "null"; }
    AudioVoice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override { voices_.erase(voice); }
    void SetVolume(AudioVoice, float) override {}
    bool IsPlaying(AudioVoice voice) const override;
    float PlaybackTime(AudioVoice voice) const override;
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        float length;
        double start;
        bool loop;
    };
    double Elapsed(const Voice& v) const;
    void DropFinished();
    std::map<AudioVoice, Voice> voices_;
};

// A process-wide source of voice ids shared by the backends.
AudioVoice NextAudioVoice();

}  // namespace lc
