#include "platform/audio.h"

#include "platform/null_audio_backend.h"

namespace lc {
namespace {
// Never destroyed: components stop their sounds in OnDestroy, which may run
// while the process's static objects are being torn down.
std::unique_ptr<AudioBackend>& Current() {
    static auto* backend = new std::unique_ptr<AudioBackend>(std::make_unique<NullAudioBackend>());
    return *backend;
}
}  // namespace

AudioBackend& Audio::Backend() { return *Current(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
    if (voice_) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice_ = Audio::Backend().Play(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? Audio::Backend().PlaybackTime(voice_) : 0.0f; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace lc
