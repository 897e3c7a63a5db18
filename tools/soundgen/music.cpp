#include <array>

#include "sounds.h"

namespace soundgen {
namespace {

// Each loop runs well past a minute and a half in sections of its own (a theme,
// a second theme over other chords, a quiet break, the theme again higher), so a
// stage that takes a while does not hear the music come round.

struct Chord {
    int root;                // bass note
    std::array<int, 4> tones;  // voicing, low to high
};

struct MelodyNote {
    double beat, midi, beats;
};

// One passage of a loop: its chords one a bar, its tune, and which parts play.
struct Section {
    std::vector<Chord> chords;
    std::vector<MelodyNote> melody;
    int transpose = 0;     // of the tune, in semitones
    double energy = 1.0;   // scales the rhythm parts; 0 leaves only pads and tune
    bool bDrums = true;
    bool bSecondBass = false;  // the game's second theme walks its bass
};

void Pads(Buffer& b, double t0, const std::vector<Chord>& chords, double bar, double gain) {
    const Envelope env{0.9, 0.5, 0.8, 1.6};
    for (size_t i = 0; i < chords.size(); ++i)
        for (int tone : chords[i].tones) b.Note(t0 + static_cast<double>(i) * bar, tone, bar, gain, env, timbres::Pad());
}

void Melody(Buffer& b, double t0, const Section& s, double beat, double gain, const Timbre& timbre) {
    const Envelope env{0.05, 0.3, 0.75, 0.35};
    for (const MelodyNote& n : s.melody)
        b.Note(t0 + n.beat * beat, n.midi + s.transpose, n.beats * beat * 0.9, gain, env, timbre);
}

double Bars(const std::vector<Section>& song) {
    double bars = 0;
    for (const Section& s : song) bars += static_cast<double>(s.chords.size());
    return bars;
}

// ---- Lobby: 80 beats a minute, 32 bars of four: 96 seconds ----------------------------

const std::vector<Chord> kLobbyA = {
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 67}},
    {48, {60, 64, 67, 71}}, {40, {55, 59, 62, 64}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 65}},
};
const std::vector<Chord> kLobbyB = {
    {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 67}}, {40, {55, 59, 64, 67}}, {45, {57, 60, 64, 67}},
    {38, {57, 60, 62, 65}}, {43, {55, 59, 62, 67}}, {48, {55, 60, 64, 67}}, {43, {55, 59, 62, 65}},
};
const std::vector<Chord> kLobbyBreak = {
    {45, {57, 60, 64, 69}}, {41, {57, 60, 65, 69}}, {43, {55, 59, 62, 67}}, {40, {55, 59, 64, 67}},
    {45, {57, 60, 64, 69}}, {38, {57, 62, 65, 69}}, {41, {57, 60, 65, 69}}, {43, {55, 59, 62, 65}},
};
const std::vector<MelodyNote> kLobbyTheme = {
    {0, 76, 1.5},  {1.5, 74, 0.5}, {2, 72, 2},    {4, 72, 1},  {5, 74, 1},  {6, 76, 2},  {8, 77, 1.5},
    {9.5, 76, 0.5}, {10, 72, 2},   {12, 74, 3},   {15, 74, 1}, {16, 76, 1.5}, {17.5, 79, 0.5}, {18, 76, 2},
    {20, 74, 1},   {21, 72, 1},    {22, 71, 2},   {24, 72, 1.5}, {25.5, 74, 0.5}, {26, 76, 1}, {27, 77, 1},
    {28, 74, 3.5},
};
const std::vector<MelodyNote> kLobbySecond = {
    {0, 72, 1},   {1, 74, 1},   {2, 77, 2},  {4, 79, 1.5}, {5.5, 77, 0.5}, {6, 74, 2},   {8, 76, 1},
    {9, 79, 1},   {10, 81, 2},  {12, 79, 3}, {16, 77, 1},  {17, 76, 1},    {18, 74, 2},  {20, 74, 1},
    {21, 76, 1},  {22, 79, 2},  {24, 76, 2}, {26, 74, 1},  {27, 72, 1},    {28, 71, 3.5},
};
const std::vector<MelodyNote> kLobbyBreakTune = {
    {2, 81, 2}, {6, 79, 2}, {10, 77, 2}, {14, 76, 2}, {18, 81, 2}, {22, 77, 2}, {26, 76, 2}, {29, 74, 2.5},
};

void LobbySection(Buffer& b, double t0, const Section& s, double beat) {
    const double bar = 4 * beat;
    Pads(b, t0, s.chords, bar, s.bDrums ? 0.10 : 0.13);
    const Envelope bass{0.02, 0.4, 0.6, 0.4};
    const Envelope bell{0.004, 1.1, 0.0, 0.4};
    static constexpr int kArp[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    static constexpr int kBreakArp[8] = {3, 2, 1, 0, 1, 2, 3, 2};
    for (size_t i = 0; i < s.chords.size(); ++i) {
        const double at = t0 + static_cast<double>(i) * bar;
        if (s.energy > 0) {
            b.Note(at, s.chords[i].root, 1.6 * beat, 0.22 * s.energy, bass, timbres::Bass());
            b.Note(at + 2 * beat, s.chords[i].root + 7, 1.4 * beat, 0.15 * s.energy, bass, timbres::Bass());
        }
        const int* arp = s.bDrums ? kArp : kBreakArp;
        const int steps = s.bDrums ? 8 : 4;  // the break's bells go at half the pace
        for (int k = 0; k < steps; ++k)
            b.Note(at + k * bar / steps, s.chords[i].tones[static_cast<size_t>(arp[k])] + 12, 0.1, 0.05, bell,
                   timbres::Bell());
    }
    Melody(b, t0, s, beat, 0.09, s.bDrums ? timbres::Lead() : timbres::Soft());
}

Buffer Lobby() {
    const double beat = 60.0 / 80.0, bar = 4 * beat;
    const std::vector<Section> song = {
        {kLobbyA, kLobbyTheme, 0, 1.0, true},
        {kLobbyB, kLobbySecond, 0, 1.0, true},
        {kLobbyBreak, kLobbyBreakTune, 0, 0.0, false},
        {kLobbyA, kLobbyTheme, 12, 0.8, true},
    };
    Buffer b(Bars(song) * bar, true);
    double t0 = 0;
    for (const Section& s : song) {
        LobbySection(b, t0, s, beat);
        t0 += static_cast<double>(s.chords.size()) * bar;
    }
    b.LowPass(7000);
    b.Reverb(0.28, 0.14, 0.62);
    b.Normalise(0.8);
    return b;
}

// ---- Game: 92 beats a minute, 40 bars of four: about 104 seconds ----------------------

const std::vector<Chord> kGameA = {
    {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {48, {55, 60, 64, 71}}, {43, {55, 59, 62, 67}},
    {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {38, {57, 60, 62, 65}}, {43, {55, 59, 62, 65}},
};
const std::vector<Chord> kGameB = {
    {38, {57, 60, 62, 65}}, {40, {55, 59, 62, 64}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 67}},
    {38, {57, 60, 62, 65}}, {40, {56, 59, 62, 64}}, {45, {57, 60, 64, 67}}, {40, {56, 59, 62, 64}},
};
const std::vector<Chord> kGameIntro = {
    {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {38, {57, 60, 62, 65}}, {40, {56, 59, 62, 64}},
};
const std::vector<MelodyNote> kGameTheme = {
    {0, 76, 1},    {1, 72, 1},     {2, 74, 2},  {6, 72, 0.5},  {6.5, 74, 0.5}, {7, 76, 1},   {8, 79, 1.5},
    {9.5, 76, 0.5}, {10, 74, 2},   {14, 71, 1}, {15, 74, 1},   {16, 76, 1},    {17, 72, 1},  {18, 74, 2},
    {22, 77, 0.5}, {22.5, 76, 0.5}, {23, 74, 1}, {24, 72, 1.5}, {25.5, 74, 0.5}, {26, 69, 2}, {30, 71, 2},
};
const std::vector<MelodyNote> kGameSecond = {
    {0, 74, 0.5},  {0.5, 77, 0.5}, {1, 81, 1},   {2, 79, 2},  {4, 76, 1},     {5, 79, 1},   {6, 77, 2},
    {8, 76, 0.5},  {8.5, 77, 0.5}, {9, 76, 1},   {10, 74, 2}, {12, 72, 1},    {13, 74, 1},  {14, 76, 2},
    {16, 74, 0.5}, {16.5, 77, 0.5}, {17, 81, 1}, {18, 83, 2}, {20, 81, 1},    {21, 79, 1},  {22, 77, 2},
    {24, 76, 1},   {25, 77, 1},    {26, 76, 1},  {27, 74, 1}, {28, 76, 3},
};
const std::vector<MelodyNote> kGameBreakTune = {
    {0, 69, 3}, {4, 72, 3}, {8, 74, 3}, {12, 71, 3.5},
};

void GameSection(Buffer& b, double t0, const Section& s, double beat, uint32_t seed) {
    const double bar = 4 * beat, step = beat / 4;
    Pads(b, t0, s.chords, bar, s.bDrums ? 0.06 : 0.09);
    const Envelope pluck{0.002, 0.35, 0.0, 0.1};
    const Envelope bass{0.01, 0.2, 0.5, 0.08};
    static constexpr int kArp[16] = {0, 2, 1, 3, 2, 1, 3, 2, 0, 2, 1, 3, 2, 3, 1, 2};
    static constexpr int kBass[8] = {0, 0, 12, 0, 0, 7, 12, 7};
    static constexpr int kSecondBass[8] = {0, 12, 0, 10, 0, 12, 7, 5};
    const int* bassLine = s.bSecondBass ? kSecondBass : kBass;
    for (size_t i = 0; i < s.chords.size(); ++i) {
        const double at = t0 + static_cast<double>(i) * bar;
        const uint32_t barSeed = seed + static_cast<uint32_t>(i) * 64u;
        for (int k = 0; k < 16; ++k) {
            // The break thins the arpeggio to every other step.
            if (!s.bDrums && k % 2) continue;
            const double accent = k % 4 == 0 ? 1.0 : 0.7;
            b.Note(at + k * step, s.chords[i].tones[static_cast<size_t>(kArp[k])] + 12, 0.05, 0.045 * accent, pluck,
                   timbres::Pluck());
        }
        if (s.energy <= 0) continue;
        for (int k = 0; k < 8; ++k)
            b.Note(at + k * 2 * step, s.chords[i].root + bassLine[k], 1.6 * step, 0.16 * s.energy, bass, timbres::Bass());
        if (!s.bDrums) continue;
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0 || s.energy > 1.0) b.Kick(at + k * beat, 0.32);
            b.Noise(at + k * beat + 2 * step, 0.01, 0.05 * s.energy, Envelope{0.001, 0.05, 0, 0.02}, 9000, 8000, 3.0,
                    barSeed + static_cast<uint32_t>(k));
        }
        for (int k = 0; k < 16; ++k)
            b.Noise(at + k * step, 0.005, (k % 2 ? 0.012 : 0.02) * s.energy, Envelope{0.001, 0.03, 0, 0.01}, 6500, 6500,
                    2.0, barSeed + 16u + static_cast<uint32_t>(k));
    }
    Melody(b, t0, s, beat, 0.06, s.bDrums ? timbres::Bell() : timbres::Soft());
}

Buffer Game() {
    const double beat = 60.0 / 92.0, bar = 4 * beat;
    const std::vector<Section> song = {
        {kGameIntro, {}, 0, 0.6, false},
        {kGameA, kGameTheme, 0, 1.0, true},
        {kGameB, kGameSecond, 0, 1.2, true, true},
        {kGameIntro, kGameBreakTune, 0, 0.0, false},
        {kGameA, kGameTheme, 12, 1.0, true},
        {kGameB, kGameSecond, -12, 0.9, true, true},
    };
    Buffer b(Bars(song) * bar, true);
    double t0 = 0;
    uint32_t seed = 17u;
    for (const Section& s : song) {
        GameSection(b, t0, s, beat, seed);
        t0 += static_cast<double>(s.chords.size()) * bar;
        seed += 4096u;
    }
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
