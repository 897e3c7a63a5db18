#include "platform/sdl/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "platform/log.h"
#include "platform/null_audio_backend.h"

namespace lc {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 128;

class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend(int freq, Uint16 format, int channels) : freq_(freq), format_(format), channels_(channels) {
        owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    }
    ~SdlMixerBackend() override {
        Mix_HaltChannel(-1);
        for (Chunk& c : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string_view name() const override { return "SDL_mixer"; }

    AudioVoice Play(const AudioClipPtr& clip, float volume, bool loop) override {
        if (!clip || clip->length() <= 0) return 0;
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 && static_cast<int>(owner_.size()) < kMaxChannels) {
            owner_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(owner_.size()) * 2)), 0);
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (ch < 0 || static_cast<size_t>(ch) >= owner_.size()) {
            if (!warnedFull_) Debug::LogWarning("Audio: every mixer channel is busy; a sound was dropped");
            warnedFull_ = true;
            return 0;
        }
        Mix_Volume(ch, Volume(volume));
        const AudioVoice id = NextAudioVoice();
        owner_[static_cast<size_t>(ch)] = id;
        voices_[id] = Voice{ch, chunk, SDL_GetTicks64(), clip->length(), loop};
        return id;
    }

    void Stop(AudioVoice voice) override {
        if (const Voice* v = Live(voice)) Mix_HaltChannel(v->channel);
        voices_.erase(voice);
    }

    void SetVolume(AudioVoice voice, float volume) override {
        if (const Voice* v = Live(voice)) Mix_Volume(v->channel, Volume(volume));
    }

    bool IsPlaying(AudioVoice voice) const override { return Live(voice) != nullptr; }

    float PlaybackTime(AudioVoice voice) const override {
        const Voice* v = Live(voice);
        if (!v) return 0;
        const Uint64 now = paused_ ? pausedAt_ : SDL_GetTicks64();
        const double t = static_cast<double>(now - v->start) / 1000.0;
        return static_cast<float>(v->loop ? std::fmod(t, static_cast<double>(v->length)) : std::fmin(t, v->length));
    }

    void SetPaused(bool paused) override {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) {
            pausedAt_ = SDL_GetTicks64();
            Mix_Pause(-1);
            return;
        }
        // Playback times go on from where they were held.
        const Uint64 held = SDL_GetTicks64() - pausedAt_;
        for (auto& entry : voices_) entry.second.start += held;
        Mix_Resume(-1);
    }

    size_t ConvertedBytes() const override {
        size_t n = 0;
        for (const Chunk& c : chunks_) n += c.data.capacity();
        return n;
    }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        Uint64 start;
        float length;
        bool loop;
    };
    struct Chunk {
        std::weak_ptr<AudioClip> clip;
        // A clip already in the device's format is played from its own samples,
        // held here while the chunk lives; any other is converted into `data`.
        AudioClipPtr played;
        std::vector<Uint8> data;
        Mix_Chunk* chunk;
        bool Held() const { return played ? played.use_count() > 1 : !clip.expired(); }
    };

    static int Volume(float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * MIX_MAX_VOLUME)); }

    // The voice while its channel still plays it (a finished channel may carry another voice).
    const Voice* Live(AudioVoice voice) const {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return nullptr;
        const Voice& v = it->second;
        if (owner_[static_cast<size_t>(v.channel)] != voice || !Mix_Playing(v.channel) || Mix_GetChunk(v.channel) != v.chunk)
            return nullptr;
        return &v;
    }

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        Sweep();
        for (const Chunk& c : chunks_)
            if (c.clip.lock() == clip) return c.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, format_,
                              static_cast<Uint8>(channels_), freq_) < 0) {
            Debug::LogWarning("Audio: clip " + clip->name + " cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        const std::span<const int16_t> samples = clip->pcm();
        const size_t bytes = samples.size() * sizeof(int16_t);
        Chunk c{clip, nullptr, {}, nullptr};
        Uint8* pcm = nullptr;
        size_t pcmBytes = bytes;
        if (!cvt.needed) {
            // Long music would otherwise be kept twice over.
            c.played = clip;
            // SDL_mixer only reads a chunk's samples (effects get a copy of them).
            pcm = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
        } else {
            // SDL converts in place in a buffer len_mult times the input; only the result is kept.
            std::vector<Uint8> work(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
            std::memcpy(work.data(), samples.data(), bytes);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
            c.data.assign(work.begin(), work.begin() + cvt.len_cvt);
            pcm = c.data.data();
            pcmBytes = c.data.size();
        }
        c.chunk = Mix_QuickLoad_RAW(pcm, static_cast<Uint32>(pcmBytes));
        if (!c.chunk) return nullptr;
        Mix_Chunk* out = c.chunk;
        chunks_.push_back(std::move(c));
        return out;
    }

    // Frees the converted data of clips that nobody holds and no channel plays.
    void Sweep() {
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            bool inUse = it->Held();
            for (const auto& [id, v] : voices_) inUse = inUse || (v.chunk == it->chunk && Live(id));
            if (inUse) {
                ++it;
                continue;
            }
            Mix_FreeChunk(it->chunk);
            it = chunks_.erase(it);
        }
        std::erase_if(voices_, [this](const auto& kv) { return Live(kv.first) == nullptr; });
    }

    int freq_;
    Uint16 format_;
    int channels_;
    std::vector<AudioVoice> owner_;
    std::map<AudioVoice, Voice> voices_;
    bool paused_ = false;
    Uint64 pausedAt_ = 0;
    // The converted samples' storage never moves: a vector's buffer survives moves of the vector.
    std::vector<Chunk> chunks_;
    bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlMixerBackend(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Mono, the format of the game's own sounds, so that they play from their
    // clips without a converted copy (SDL spreads mono to every speaker).
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    return std::make_unique<SdlMixerBackend>(freq, format, channels);
}

}  // namespace lc
