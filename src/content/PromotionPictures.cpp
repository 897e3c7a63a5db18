// The promotion banners' moving pictures, one per promoted game, drawn in code:
// a board of lights for the puzzle collection, a marble rolling over stones for
// Enigma, a ball rolling over a tilting floor to its goal for Neverball. Any
// other name gets a simple moving pattern of its own colours.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/PixelCanvas.h"
#include "content/PopupPrefabs.h"
#include "platform/ui/animated_picture.h"

namespace lc {

namespace {

constexpr int kW = 352, kH = 198;
constexpr int kFrames = 12;
constexpr float kPi = 3.14159265f;

using FrameDraw = std::function<void(PixelCanvas&, float phase)>;  // phase 0..1 around the loop

AnimatedPicturePtr Animate(std::string name, FrameDraw draw) {
    auto picture = std::make_shared<AnimatedPicture>();
    picture->name = name;
    picture->frameSeconds = 0.12f;
    for (int f = 0; f < kFrames; ++f) {
        PixelCanvas canvas(kW, kH);
        draw(canvas, static_cast<float>(f) / kFrames);
        picture->frames.push_back(canvas.ToSprite(name.c_str()));
    }
    return picture;
}

// A 5x3 board whose lights travel as a diagonal wave.
void DrawPuzzles(PixelCanvas& c, float phase) {
    c.Clear({0.10f, 0.13f, 0.20f}, {0.06f, 0.08f, 0.13f});
    const float cell = 52.0f, gap = 10.0f;
    const float x0 = (kW - (5 * cell + 4 * gap)) * 0.5f, y0 = (kH - (3 * cell + 2 * gap)) * 0.5f;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            const float wave = std::sin((static_cast<float>(col + row) / 6.0f - phase) * 2.0f * kPi);
            const float lit = std::clamp(wave, 0.0f, 1.0f);
            const Color off{0.20f, 0.24f, 0.33f}, on{0.30f, 0.85f, 0.80f};
            c.FillRect(x0 + col * (cell + gap), y0 + row * (cell + gap), cell, cell, Color::Lerp(off, on, lit), 9.0f);
        }
}

// A shining marble on a dark field of stones, circling round.
void DrawEnigma(PixelCanvas& c, float phase) {
    c.Clear({0.05f, 0.05f, 0.08f}, {0.02f, 0.02f, 0.04f});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col)
            c.FillRect(12.0f + col * 48.0f, 10.0f + row * 46.0f, 42.0f, 40.0f, {0.17f, 0.16f, 0.20f}, 6.0f);
    const float a = phase * 2.0f * kPi;
    const float mx = kW * 0.5f + std::cos(a) * 110.0f, my = kH * 0.5f + std::sin(a) * 52.0f;
    c.FillCircle(mx + 4, my + 6, 22, {0.0f, 0.0f, 0.0f, 0.45f});
    c.FillCircle(mx, my, 22, {0.16f, 0.30f, 0.78f});
    c.FillCircle(mx - 6, my - 7, 9, {0.75f, 0.86f, 1.0f, 0.85f});
}

// A floor that tilts back and forth; the ball rolls along it towards the goal.
void DrawNeverball(PixelCanvas& c, float phase) {
    c.Clear({0.36f, 0.62f, 0.92f}, {0.70f, 0.85f, 0.98f});
    const float tilt = std::sin(phase * 2.0f * kPi) * 14.0f;
    const Vector2 floor[4] = {{40, 150 - tilt}, {312, 150 + tilt}, {282, 100 + tilt}, {70, 100 - tilt}};
    c.FillQuad(floor, {0.25f, 0.62f, 0.30f});
    const Vector2 edge[4] = {{40, 150 - tilt}, {312, 150 + tilt}, {312, 162 + tilt}, {40, 162 - tilt}};
    c.FillQuad(edge, {0.16f, 0.40f, 0.20f});
    c.FillRing(262, 124 + tilt * 0.7f, 20, 6, {0.95f, 0.30f, 0.30f});
    const float t = 0.5f - 0.5f * std::cos(phase * 2.0f * kPi);
    const float bx = 90 + t * 150, by = 118 + (t - 0.5f) * 2.0f * tilt * 0.6f;
    c.FillCircle(bx + 3, by + 8, 14, {0.0f, 0.0f, 0.0f, 0.25f});
    c.FillCircle(bx, by, 14, {1.0f, 0.82f, 0.20f});
    c.FillCircle(bx - 4, by - 5, 5, {1.0f, 0.96f, 0.75f, 0.9f});
}

// Any other promoted game: three dots of colours from its name, in orbit.
AnimatedPicturePtr Generic(std::string_view name) {
    const size_t h = std::hash<std::string_view>{}(name);
    return Animate(std::string(name), [h](PixelCanvas& c, float phase) {
        c.Clear({0.10f, 0.12f, 0.18f}, {0.05f, 0.06f, 0.10f});
        for (int i = 0; i < 3; ++i) {
            const float hue = static_cast<float>((h >> (i * 8)) & 0xFF) / 255.0f;
            const Color col{0.35f + 0.6f * hue, 0.45f + 0.5f * (1 - hue), 0.85f - 0.4f * hue};
            const float a = (phase + static_cast<float>(i) / 3.0f) * 2.0f * kPi;
            c.FillCircle(kW * 0.5f + std::cos(a) * 90.0f, kH * 0.5f + std::sin(a) * 50.0f, 24, col);
        }
    });
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

void RegisterPromotionPictures() {
    // Drawn on first request only: most runs never show a banner.
    AnimatedPictureAssets::AddLoader([](std::string_view path) -> AnimatedPicturePtr {
        if (path == "Promo_SgtPuzzles.gif") return Animate(std::string(path), DrawPuzzles);
        if (path == "Promo_Enigma.gif") return Animate(std::string(path), DrawEnigma);
        if (path == "Promo_Neverball.gif") return Animate(std::string(path), DrawNeverball);
        return EndsWith(path, ".gif") ? Generic(path) : nullptr;
    });
}

}  // namespace lc
