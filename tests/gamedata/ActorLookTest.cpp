// The second cues of the dot colours: every colour has an outline of its own,
// and the colour-blind palette keeps every pair of colours that can meet on a
// stage apart under simulated protanopia, deuteranopia and tritanopia.
//
// Simulation: Machado, Oliveira and Fernandes (2009) at full severity, applied
// to linear sRGB and clipped to the gamut. Difference: CIE76 (the Euclidean
// distance in CIELAB, D65), and CIEDE2000 as well, which does not overrate
// differences among blues and violets as CIE76 does.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "gamedata/ActorLook.h"
#include "gamedata/GameInfo.h"

namespace lc {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

const Vision kVisions[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

struct Lab {
    double L, a, b;
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Lab LabOfLinear(const std::array<double, 3>& rgb) {
    const double X = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double Y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double Z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Lab Seen(Color c, const Vision& vision) {
    const double lin[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        for (int j = 0; j < 3; ++j) v += vision.m[static_cast<size_t>(i)][static_cast<size_t>(j)] * lin[j];
        out[static_cast<size_t>(i)] = std::clamp(v, 0.0, 1.0);
    }
    return LabOfLinear(out);
}

double DeltaE76(Lab p, Lab q) { return std::hypot(p.L - q.L, p.a - q.a, p.b - q.b); }

double Degrees(double rad) { return rad * 180.0 / 3.14159265358979323846; }
double Radians(double deg) { return deg * 3.14159265358979323846 / 180.0; }

double DeltaE2000(Lab p, Lab q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = q.L - p.L, dC = c2p - c1p, dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
    const double lMean = (p.L + q.L) / 2, cpMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::fabs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
        else hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

const char* kFamilyNames[kActorFamilyCount] = {"Red", "Magenta", "Cyan", "Purple", "SkyBlue", "Green", "Orange", "Yellow"};

struct Pair {
    eActorFamily a, b;
};

// A stage holds one player colour and any of the opponents.
std::vector<Pair> PairsThatShareAStage() {
    std::vector<Pair> pairs;
    for (int i = 0; i < kActorFamilyCount; ++i)
        for (int j = i + 1; j < kActorFamilyCount; ++j) {
            const auto a = static_cast<eActorFamily>(i), b = static_cast<eActorFamily>(j);
            if (!(IsPlayerFamily(a) && IsPlayerFamily(b))) pairs.push_back({a, b});
        }
    return pairs;
}

// The worst difference over the pairs and visions, with where it falls.
struct Worst {
    double value = 1e9;
    std::string where;
};

template <typename Difference>
Worst WorstPair(Color (*palette)(eActorFamily), Difference difference) {
    Worst worst;
    for (const Pair& pair : PairsThatShareAStage())
        for (const Vision& vision : kVisions) {
            const double d = difference(Seen(palette(pair.a), vision), Seen(palette(pair.b), vision));
            if (d < worst.value)
                worst = {d, std::string(kFamilyNames[static_cast<int>(pair.a)]) + " and " +
                                kFamilyNames[static_cast<int>(pair.b)] + " under " + vision.name};
        }
    return worst;
}

TEST(ColourDifferenceTest, Ciede2000MatchesPublishedPairs) {
    // From Sharma, Wu and Dalal's test data for CIEDE2000.
    struct Case {
        Lab p, q;
        double expected;
    } cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const Case& c : cases) EXPECT_NEAR(DeltaE2000(c.p, c.q), c.expected, 1e-4);
}

TEST(ColourDifferenceTest, TheStandardColoursFallTogetherUnderProtanopia) {
    // What the option is for: magenta and the blue opponent, which share stages.
    const Vision& protanopia = kVisions[1];
    const double d = DeltaE76(Seen(StandardActorColor(eActorFamily::Magenta), protanopia),
                              Seen(StandardActorColor(eActorFamily::Cyan), protanopia));
    EXPECT_LT(d, 5.0);
}

TEST(ColourBlindPaletteTest, EveryPairThatCanShareAStageStaysApart) {
    constexpr double kAtLeast = 20.0;
    const Worst cie76 = WorstPair(ColourBlindActorColor, DeltaE76);
    EXPECT_GE(cie76.value, kAtLeast) << "CIE76 " << cie76.value << ": " << cie76.where;
    const Worst ciede2000 = WorstPair(ColourBlindActorColor, DeltaE2000);
    EXPECT_GE(ciede2000.value, kAtLeast) << "CIEDE2000 " << ciede2000.value << ": " << ciede2000.where;
}

TEST(ColourBlindPaletteTest, TheOptionSwapsTheColourLookup) {
    GameInfo& info = GameInfo::Instance();
    for (int i = 0; i < kActorFamilyCount; ++i) {
        const eActor actor = static_cast<eActor>(i < 4 ? i * 100 : 400 + (i - 4) * 100 + 3);
        info.bColourBlindColours = false;
        EXPECT_EQ(info.GetActorColor_Simple(actor), StandardActorColor(static_cast<eActorFamily>(i))) << kFamilyNames[i];
        info.bColourBlindColours = true;
        EXPECT_EQ(info.GetActorColor_Simple(actor), ColourBlindActorColor(static_cast<eActorFamily>(i))) << kFamilyNames[i];
    }
    info.bColourBlindColours = false;
    EXPECT_EQ(info.GetActorColor_Simple(eActor::None), GameInfo::Red);
}

TEST(ActorLookTest, EveryColourWearsAnOutlineOfItsOwn) {
    std::set<Sprite::Shape> shapes;
    for (int i = 0; i < kActorFamilyCount; ++i) {
        const ActorLook& look = ActorLookOf(static_cast<eActorFamily>(i));
        EXPECT_NE(look.shape, Sprite::Shape::Image) << kFamilyNames[i];
        EXPECT_NE(look.shape, Sprite::Shape::Ring) << kFamilyNames[i] << ": the ring marks the player's sources";
        EXPECT_TRUE(shapes.insert(look.shape).second) << kFamilyNames[i] << " shares its outline";
        EXPECT_GT(look.scale, 0.5f);
        EXPECT_LT(look.scale, 1.5f);
    }
}

TEST(ActorLookTest, OpponentsLinesCarryPatternsOfTheirOwn) {
    std::set<TrailPattern> patterns;
    for (int i = 0; i < kActorFamilyCount; ++i) {
        const auto family = static_cast<eActorFamily>(i);
        const TrailPattern pattern = ActorLookOf(family).pattern;
        if (IsPlayerFamily(family)) {
            EXPECT_EQ(pattern, TrailPattern::None) << kFamilyNames[i] << ": the player's lines stay plain";
        } else {
            EXPECT_NE(pattern, TrailPattern::None) << kFamilyNames[i];
            EXPECT_TRUE(patterns.insert(pattern).second) << kFamilyNames[i] << " shares its pattern";
        }
    }
}

TEST(ActorLookTest, FamiliesFollowTheHundredsDigit) {
    struct Case {
        eActor actor;
        eActorFamily family;
    } cases[] = {
        {eActor::Enemy_Red_01, eActorFamily::Red},         {eActor::Enemy_Magenta_01, eActorFamily::Magenta},
        {eActor::Enemy_Cyan_01, eActorFamily::Cyan},       {eActor::Enemy_Purple_01, eActorFamily::Purple},
        {eActor::MyActor_SkyBlue09, eActorFamily::SkyBlue}, {eActor::MyActor_Green01, eActorFamily::Green},
        {eActor::MyActor_Orange05, eActorFamily::Orange},  {eActor::MyActor_Yellow01, eActorFamily::Yellow},
        {eActor::None, eActorFamily::Red},                 {static_cast<eActor>(150), eActorFamily::Red},
        {static_cast<eActor>(409), eActorFamily::Red},     {static_cast<eActor>(-5), eActorFamily::Red},
    };
    for (const Case& c : cases) EXPECT_EQ(ActorFamilyOf(c.actor), c.family) << static_cast<int>(c.actor);
}

TEST(ActorLookTest, PatternMarksAreAShadeOfTheirLine) {
    for (int i = 0; i < kActorFamilyCount; ++i)
        for (Color (*palette)(eActorFamily) : {StandardActorColor, ColourBlindActorColor}) {
            const Color line = palette(static_cast<eActorFamily>(i));
            const double d = DeltaE76(Seen(line, kVisions[0]), Seen(PatternColorOn(line), kVisions[0]));
            // Seen on the line, yet never mistaken for another colour's line.
            EXPECT_GT(d, 12.0) << kFamilyNames[i];
            EXPECT_LT(d, 60.0) << kFamilyNames[i];
        }
}

}  // namespace
}  // namespace lc
