#pragma once
// Sound playback. An AudioSource component plays one clip at a time through the
// process's audio backend: SDL_mixer in the window, or the null backend (the
// default: tests, headless runs, machines without a sound device), which plays
// nothing but keeps the same timing so that game logic behaves alike.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/assets.h"
#include "platform/component.h"

namespace lc {

// One sounding instance of a clip; 0 is "none". Ids are never reused.
using AudioVoice = uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;
    // Starts the clip; returns 0 when nothing could be started.
    virtual AudioVoice Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    // Seconds into the clip (wrapping for a loop); 0 once it has stopped.
    virtual float PlaybackTime(AudioVoice voice) const = 0;
    // Holds every voice where it is (the window in the background) and lets them
    // go on from there; paused voices still count as playing.
    virtual void SetPaused(bool /*paused*/) {}
    // Bytes of samples the backend keeps besides the clips themselves (copies
    // converted to the device's format).
    virtual size_t ConvertedBytes() const { return 0; }
};

namespace Audio {
// The current backend (the null backend until one is set).
AudioBackend& Backend();
// Replaces the backend; null returns to the null backend. Voices of the old
// backend read as stopped.
void SetBackend(std::unique_ptr<AudioBackend> backend);
}  // namespace Audio

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // 0..1; applies to the sound that is playing as well.
    void SetVolume(float v);
    // From the start; a sound of this source that is still playing is stopped first.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float volume_ = 1.0f;
    AudioVoice voice_ = 0;
};

}  // namespace lc
