#include "platform/null_audio_backend.h"

#include <cmath>

#include "platform/time.h"

namespace lc {

AudioVoice NextAudioVoice() {
    static AudioVoice next = 1;
    return next++;
}

double NullAudioBackend::Elapsed(const Voice& v) const { return static_cast<double>(Time::unscaledTime()) - v.start; }

void NullAudioBackend::DropFinished() {
    std::erase_if(voices_, [this](const auto& kv) { return !kv.second.loop && Elapsed(kv.second) >= kv.second.length; });
}

AudioVoice NullAudioBackend::Play(const AudioClipPtr& clip, float, bool loop) {
    DropFinished();
    if (!clip || clip->length() <= 0) return 0;
    const AudioVoice id = NextAudioVoice();
    voices_[id] = Voice{clip->length(), static_cast<double>(Time::unscaledTime()), loop};
    return id;
}

bool NullAudioBackend::IsPlaying(AudioVoice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || Elapsed(it->second) < it->second.length;
}

float NullAudioBackend::PlaybackTime(AudioVoice voice) const {
    if (!IsPlaying(voice)) return 0;
    const Voice& v = voices_.at(voice);
    const double t = Elapsed(v);
    return static_cast<float>(v.loop ? std::fmod(t, static_cast<double>(v.length)) : t);
}

}  // namespace lc
