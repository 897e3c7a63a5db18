#include "synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace soundgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double Envelope::At(double t, double hold) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < hold) return held(t);
    const double r = t - hold;
    if (r >= release) return 0;
    return held(hold) * (1.0 - r / release) * (1.0 - r / release);
}

Buffer::Buffer(double seconds, bool loop) : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop) {}

void Buffer::Add(long index, double value) {
    const long n = static_cast<long>(samples_.size());
    if (loop_) index = ((index % n) + n) % n;
    else if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += static_cast<float>(value);
}

void Buffer::Note(double start, double midi, double hold, double gain, const Envelope& env, const Timbre& timbre) {
    const double length = env.Length(hold);
    const long first = std::lround(start * kRate), count = std::lround(length * kRate);
    const double copies = timbre.detuneCents != 0 ? 2.0 : 1.0;
    static const std::vector<std::pair<double, double>> kSine{{1.0, 1.0}};
    const auto& partials = timbre.partials.empty() ? kSine : timbre.partials;
    const bool steady = timbre.glideSemitones == 0 && timbre.vibratoDepth == 0;
    for (int copy = 0; copy < static_cast<int>(copies); ++copy) {
        const double cents = copy == 0 ? 0.0 : timbre.detuneCents;
        const double steadyHz = NoteHz(midi + cents / 100.0);
        // Upper partials fade by a constant factor per sample.
        std::vector<double> fade(partials.size(), 1.0), step(partials.size(), 1.0);
        for (size_t k = 0; k < partials.size(); ++k)
            if (timbre.brightDecay > 0) step[k] = std::exp(-timbre.brightDecay * (partials[k].first - 1.0) / kRate);
        std::vector<double> phase(partials.size(), 0.0);  // kept within one turn: sin is quick there
        // A steady pitch turns each partial by a fixed angle per sample: a rotation replaces sin.
        std::vector<double> re(partials.size(), 1.0), im(partials.size(), 0.0), rc(partials.size()), rs(partials.size());
        for (size_t k = 0; k < partials.size(); ++k) {
            const double w = 2 * kPi * steadyHz * partials[k].first / kRate;
            rc[k] = std::cos(w);
            rs[k] = std::sin(w);
        }
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double hz = steadyHz;
            if (!steady) {
                double semis = timbre.glideSemitones * std::min(1.0, t / std::max(length, 1e-3));
                if (timbre.vibratoDepth > 0)
                    semis += timbre.vibratoDepth * std::sin(2 * kPi * timbre.vibratoHz * t) * std::min(1.0, t / 0.3);
                hz = NoteHz(midi + semis + cents / 100.0);
            }
            double v = 0;
            for (size_t k = 0; k < partials.size(); ++k) {
                const auto& [mult, amp] = partials[k];
                double sine;
                if (steady) {
                    const double nr = re[k] * rc[k] - im[k] * rs[k];
                    im[k] = re[k] * rs[k] + im[k] * rc[k];
                    re[k] = nr;
                    if ((i & 1023) == 0) {  // keeps rounding from changing the amplitude
                        const double m = std::sqrt(re[k] * re[k] + im[k] * im[k]);
                        re[k] /= m;
                        im[k] /= m;
                    }
                    sine = im[k];
                } else {
                    phase[k] += 2 * kPi * hz * mult / kRate;
                    if (phase[k] >= 2 * kPi) phase[k] -= 2 * kPi;
                    sine = std::sin(phase[k]);
                }
                if (hz * mult <= kRate * 0.45) v += amp * fade[k] * sine;  // nothing above what the rate holds
                fade[k] *= step[k];
            }
            Add(first + i, v * env.At(t, hold) * gain / copies);
        }
    }
}

void Buffer::Noise(double start, double hold, double gain, const Envelope& env, double fromHz, double toHz, double q,
                   uint32_t seed) {
    const long first = std::lround(start * kRate), count = std::lround(env.Length(hold) * kRate);
    double low = 0, band = 0;
    for (long i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        const double t = static_cast<double>(i) / kRate;
        const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / std::max(hold, 1e-3)));
        // State-variable filter.
        const double f = 2.0 * std::sin(kPi * std::min(hz, kRate * 0.2) / kRate);
        low += f * band;
        const double high = white - low - band / q;
        band += f * high;
        Add(first + i, band * env.At(t, hold) * gain);
    }
}

void Buffer::Kick(double start, double gain, double fromHz, double toHz) {
    const long first = std::lround(start * kRate), count = std::lround(0.35 * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = toHz + (fromHz - toHz) * std::exp(-t * 30.0);
        phase += 2 * kPi * hz / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 9.0);
        Add(first + i, std::sin(phase) * env * gain);
    }
}

void Buffer::Reverb(double mix, double roomSeconds, double feedback) {
    const double delays[4] = {1.0, 1.137, 1.291, 1.417};
    const size_t n = samples_.size();
    std::vector<float> wet(n, 0.0f);
    const int passes = loop_ ? 3 : 1;  // a periodic signal reaches its steady state
    for (double d : delays) {
        const size_t len = std::max<size_t>(1, static_cast<size_t>(roomSeconds * d * kRate / 4.0));
        std::vector<double> line(len, 0.0);
        size_t pos = 0;
        double damp = 0;
        for (int pass = 0; pass < passes; ++pass)
            for (size_t i = 0; i < n; ++i) {
                const double out = line[pos];
                damp = damp * 0.3 + out * 0.7;
                line[pos] = samples_[i] + damp * feedback;
                pos = (pos + 1) % len;
                if (pass == passes - 1) wet[i] += static_cast<float>(out * 0.25);
            }
    }
    for (size_t i = 0; i < n; ++i) samples_[i] = static_cast<float>(samples_[i] * (1.0 - mix) + wet[i] * mix);
}

void Buffer::LowPass(double hz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * hz / kRate);
    double y = loop_ && !samples_.empty() ? samples_.back() : 0.0;
    for (int pass = 0; pass < (loop_ ? 2 : 1); ++pass)
        for (float& s : samples_) {
            y += a * (s - y);
            if (pass == (loop_ ? 1 : 0)) s = static_cast<float>(y);
        }
}

void Buffer::Normalise(double peak) {
    float top = 0;
    for (float s : samples_) top = std::max(top, std::fabs(s));
    if (top <= 0) return;
    const float k = static_cast<float>(peak) / top;
    for (float& s : samples_) s *= k;
    if (loop_) return;
    const size_t fadeIn = std::min<size_t>(samples_.size() / 4, kRate / 500), fadeOut = std::min<size_t>(samples_.size() / 4, kRate / 100);
    for (size_t i = 0; i < fadeIn; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

std::vector<int16_t> ToPcm(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0));
    return out;
}

}  // namespace soundgen
