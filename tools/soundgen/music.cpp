#include <array>

#include "sounds.h"

namespace soundgen {
namespace {

struct Chord {
    int root;                // bass note
    std::array<int, 4> tones;  // voicing, low to high
};

struct MelodyNote {
    double beat, midi, beats;
};

void Pads(Buffer& b, const std::vector<Chord>& chords, double bar, double gain) {
    const Envelope env{0.9, 0.5, 0.8, 1.6};
    for (size_t i = 0; i < chords.size(); ++i)
        for (int tone : chords[i].tones) b.Note(static_cast<double>(i) * bar, tone, bar, gain, env, timbres::Pad());
}

void Melody(Buffer& b, const std::vector<MelodyNote>& notes, double beat, double gain, const Timbre& timbre) {
    const Envelope env{0.05, 0.3, 0.75, 0.35};
    for (const MelodyNote& n : notes) b.Note(n.beat * beat, n.midi, n.beats * beat * 0.9, gain, env, timbre);
}

Buffer Lobby() {
    // 80 beats a minute, eight bars of four: 24 seconds.
    const double beat = 60.0 / 80.0, bar = 4 * beat;
    const std::vector<Chord> chords = {
        {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 67}},
        {48, {60, 64, 67, 71}}, {40, {55, 59, 62, 64}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 65}},
    };
    Buffer b(8 * bar, true);
    Pads(b, chords, bar, 0.10);
    const Envelope bass{0.02, 0.4, 0.6, 0.4};
    const Envelope bell{0.004, 1.1, 0.0, 0.4};
    static constexpr int kArp[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (size_t i = 0; i < chords.size(); ++i) {
        const double t0 = static_cast<double>(i) * bar;
        b.Note(t0, chords[i].root, 1.6 * beat, 0.22, bass, timbres::Bass());
        b.Note(t0 + 2 * beat, chords[i].root + 7, 1.4 * beat, 0.15, bass, timbres::Bass());
        for (int k = 0; k < 8; ++k)
            b.Note(t0 + k * beat * 0.5, chords[i].tones[static_cast<size_t>(kArp[k])] + 12, 0.1, 0.05, bell, timbres::Bell());
    }
    Melody(b,
           {{0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 2}, {4, 72, 1}, {5, 74, 1}, {6, 76, 2}, {8, 77, 1.5}, {9.5, 76, 0.5},
            {10, 72, 2}, {12, 74, 3}, {15, 74, 1}, {16, 76, 1.5}, {17.5, 79, 0.5}, {18, 76, 2}, {20, 74, 1}, {21, 72, 1},
            {22, 71, 2}, {24, 72, 1.5}, {25.5, 74, 0.5}, {26, 76, 1}, {27, 77, 1}, {28, 74, 3.5}},
           beat, 0.09, timbres::Lead());
    b.LowPass(7000);
    b.Reverb(0.28, 0.14, 0.62);
    b.Normalise(0.8);
    return b;
}

Buffer Game() {
    // 92 beats a minute, eight bars of four: about 21 seconds.
    const double beat = 60.0 / 92.0, bar = 4 * beat, step = beat / 4;
    const std::vector<Chord> chords = {
        {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {48, {55, 60, 64, 71}}, {43, {55, 59, 62, 67}},
        {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {38, {57, 60, 62, 65}}, {43, {55, 59, 62, 65}},
    };
    Buffer b(8 * bar, true);
    Pads(b, chords, bar, 0.06);
    const Envelope pluck{0.002, 0.35, 0.0, 0.1};
    const Envelope bass{0.01, 0.2, 0.5, 0.08};
    static constexpr int kArp[16] = {0, 2, 1, 3, 2, 1, 3, 2, 0, 2, 1, 3, 2, 3, 1, 2};
    static constexpr int kBass[8] = {0, 0, 12, 0, 0, 7, 12, 7};
    for (size_t i = 0; i < chords.size(); ++i) {
        const double t0 = static_cast<double>(i) * bar;
        for (int k = 0; k < 16; ++k) {
            const double accent = k % 4 == 0 ? 1.0 : 0.7;
            b.Note(t0 + k * step, chords[i].tones[static_cast<size_t>(kArp[k])] + 12, 0.05, 0.045 * accent, pluck, timbres::Pluck());
        }
        for (int k = 0; k < 8; ++k) b.Note(t0 + k * 2 * step, chords[i].root + kBass[k], 1.6 * step, 0.16, bass, timbres::Bass());
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0) b.Kick(t0 + k * beat, 0.32);
            b.Noise(t0 + k * beat + 2 * step, 0.01, 0.05, Envelope{0.001, 0.05, 0, 0.02}, 9000, 8000, 3.0, 17u + static_cast<uint32_t>(i * 4 + k));
        }
        for (int k = 0; k < 16; ++k)
            b.Noise(t0 + k * step, 0.005, k % 2 ? 0.012 : 0.02, Envelope{0.001, 0.03, 0, 0.01}, 6500, 6500, 2.0,
                    101u + static_cast<uint32_t>(i * 16 + k));
    }
    const Timbre bell = timbres::Bell();
    Melody(b,
           {{0, 76, 1}, {1, 72, 1}, {2, 74, 2}, {6, 72, 0.5}, {6.5, 74, 0.5}, {7, 76, 1}, {8, 79, 1.5}, {9.5, 76, 0.5},
            {10, 74, 2}, {14, 71, 1}, {15, 74, 1}, {16, 76, 1}, {17, 72, 1}, {18, 74, 2}, {22, 77, 0.5}, {22.5, 76, 0.5},
            {23, 74, 1}, {24, 72, 1.5}, {25.5, 74, 0.5}, {26, 69, 2}, {30, 71, 2}},
           beat, 0.06, bell);
    b.LowPass(9000);
    b.Reverb(0.2, 0.1, 0.55);
    b.Normalise(0.8);
    return b;
}

}  // namespace

std::vector<Sound> MakeMusic() {
    std::vector<Sound> out;
    out.push_back({"BGM_LobbyScene", Lobby()});
    out.push_back({"BGM_GameScene", Game()});
    return out;
}

}  // namespace soundgen
