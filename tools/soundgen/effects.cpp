#include "sounds.h"

namespace soundgen {
namespace {

Buffer Victory() {
    Buffer b(2.0, false);
    const Envelope ping{0.003, 0.6, 0.0, 0.3};
    const int rise[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) b.Note(0.09 * i, rise[i], 0.1, 0.5, ping, timbres::Bell());
    const Envelope swell{0.02, 0.5, 0.55, 0.7};
    for (int tone : {60, 67, 72, 76, 79, 84}) b.Note(0.4, tone, 0.55, 0.18, swell, timbres::Pad());
    b.Note(0.4, 88, 0.4, 0.25, ping, timbres::Bell());
    b.Reverb(0.25, 0.1, 0.5);
    b.Normalise(0.85);
    return b;
}

Buffer Lose() {
    Buffer b(1.7, false);
    Timbre falling = timbres::Soft();
    const Envelope env{0.02, 0.3, 0.6, 0.35};
    b.Note(0.0, 67, 0.2, 0.5, env, falling);
    b.Note(0.25, 63, 0.2, 0.5, env, falling);
    falling.glideSemitones = -0.7;
    falling.vibratoHz = 4.5;
    falling.vibratoDepth = 0.15;
    b.Note(0.5, 60, 0.7, 0.55, env, falling);
    b.Note(0.5, 48, 0.7, 0.3, env, timbres::Bass());
    b.Reverb(0.2, 0.1, 0.45);
    b.Normalise(0.85);
    return b;
}

Buffer Occupy() {
    Buffer b(0.45, false);
    Timbre rising = timbres::Bell();
    rising.glideSemitones = 12;
    b.Note(0.0, 72, 0.1, 0.6, Envelope{0.005, 0.25, 0.0, 0.08}, rising);
    b.Note(0.06, 79, 0.08, 0.3, Envelope{0.004, 0.2, 0.0, 0.06}, timbres::Bell());
    b.Normalise(0.85);
    return b;
}

Buffer OccupyPercent() {
    Buffer b(0.14, false);
    Timbre blip;
    blip.partials = {{1, 1.0}, {2, 0.25}};
    b.Note(0.0, 88, 0.02, 0.7, Envelope{0.002, 0.07, 0.0, 0.03}, blip);
    b.Normalise(0.85);
    return b;
}

Buffer StarGet() {
    Buffer b(0.9, false);
    const Envelope ping{0.002, 0.45, 0.0, 0.25};
    const int sparkle[3] = {91, 96, 100};
    for (int i = 0; i < 3; ++i) b.Note(0.05 * i, sparkle[i], 0.06, 0.45, ping, timbres::Bell());
    b.Noise(0.0, 0.3, 0.03, Envelope{0.01, 0.2, 0.3, 0.2}, 7000, 8500, 4.0, 7u);
    b.Reverb(0.3, 0.08, 0.5);
    b.Normalise(0.85);
    return b;
}

Buffer ResultCoinGet() {
    Buffer b(0.55, false);
    Timbre coin;
    coin.partials = {{1, 1.0}, {3, 0.28}, {5, 0.1}};
    b.Note(0.0, 83, 0.07, 0.5, Envelope{0.002, 0.05, 0.8, 0.01}, coin);
    b.Note(0.08, 88, 0.05, 0.5, Envelope{0.002, 0.35, 0.0, 0.08}, coin);
    b.Normalise(0.85);
    return b;
}

Buffer Dot() {
    Buffer b(0.16, false);
    Timbre drop;
    drop.partials = {{1, 1.0}, {2, 0.1}};
    drop.glideSemitones = -14;
    b.Note(0.0, 81, 0.02, 0.8, Envelope{0.002, 0.09, 0.0, 0.04}, drop);
    b.Normalise(0.85);
    return b;
}

Buffer Cut() {
    Buffer b(0.32, false);
    b.Noise(0.0, 0.16, 1.2, Envelope{0.004, 0.1, 0.4, 0.1}, 4500, 1200, 2.0, 42u);
    Timbre snap;
    snap.partials = {{1, 1.0}, {2.7, 0.5}};
    snap.glideSemitones = -24;
    b.Note(0.12, 96, 0.01, 0.35, Envelope{0.001, 0.04, 0.0, 0.02}, snap);
    b.Normalise(0.85);
    return b;
}

Buffer Join() {
    Buffer b(0.6, false);
    Timbre slide = timbres::Pluck();
    slide.glideSemitones = 12;
    slide.brightDecay = 3.0;
    b.Note(0.0, 67, 0.18, 0.5, Envelope{0.004, 0.15, 0.5, 0.05}, slide);
    b.Note(0.22, 84, 0.05, 0.45, Envelope{0.002, 0.3, 0.0, 0.1}, timbres::Bell());
    b.Reverb(0.15, 0.06, 0.4);
    b.Normalise(0.85);
    return b;
}

}  // namespace

std::vector<Sound> MakeEffects() {
    std::vector<Sound> out;
    out.push_back({"Eff_Victory", Victory()});
    out.push_back({"Eff_Lose", Lose()});
    out.push_back({"Eff_Occupy", Occupy()});
    out.push_back({"Eff_Occupy_Percent", OccupyPercent()});
    out.push_back({"Eff_StarGet", StarGet()});
    out.push_back({"Eff_ResultCoinGet", ResultCoinGet()});
    out.push_back({"Eff_Dot", Dot()});
    out.push_back({"Eff_Cut", Cut()});
    out.push_back({"Eff_Join", Join()});
    return out;
}

}  // namespace soundgen
