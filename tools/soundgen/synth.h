#pragma once
// A tiny additive synthesiser: voices (sine partials with envelopes), noise,
// simple filters and a reverb, mixed into float buffers. A looping buffer
// wraps every sound that runs past its end back to its start, so music loops
// without a seam.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

struct Envelope {
    double attack = 0.005, decay = 0.2, sustain = 0.0, release = 0.1;  // seconds; sustain level 0..1
    // Level at `t` seconds of a note held for `hold` seconds.
    double At(double t, double hold) const;
    double Length(double hold) const { return hold + release; }
};

// Partials as (multiple of the fundamental, amplitude); none is a pure sine.
struct Timbre {
    std::vector<std::pair<double, double>> partials;
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
    double detuneCents = 0;                  // a second copy this far apart (chorus)
    double glideSemitones = 0;               // pitch moves by this much over the note
    double brightDecay = 0;                  // upper partials fade this many times faster
};

class Buffer {
public:
    Buffer(double seconds, bool loop);
    size_t size() const { return samples_.size(); }
    bool loops() const { return loop_; }
    const std::vector<float>& samples() const { return samples_; }

    // One pitched note starting at `start` seconds.
    void Note(double start, double midi, double hold, double gain, const Envelope& env, const Timbre& timbre);
    // White noise through a band-pass that moves from `fromHz` to `toHz`.
    void Noise(double start, double hold, double gain, const Envelope& env, double fromHz, double toHz, double q, uint32_t seed);
    // A soft kick: a sine falling from `fromHz` to `toHz`.
    void Kick(double start, double gain, double fromHz = 120, double toHz = 45);
    // A small room: feedback delays and all-passes. A looping buffer is treated as periodic.
    void Reverb(double mix, double roomSeconds, double feedback);
    // Gentle low-pass over the whole buffer.
    void LowPass(double hz);
    // Scales the peak to `peak` (0..1) and fades the ends of a one-shot against clicks.
    void Normalise(double peak);

private:
    void Add(long index, double value);
    std::vector<float> samples_;
    bool loop_;
};

// 16-bit samples, rounded and clamped.
std::vector<int16_t> ToPcm(const std::vector<float>& samples);

}  // namespace soundgen
