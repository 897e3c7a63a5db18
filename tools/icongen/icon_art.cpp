#include "icon_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lc::icon {
namespace {

// The game's line and actor colours.
constexpr Color kLine{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kPlayer{0.0f, 186.0f / 255.0f, 1.0f, 1.0f};  // sky blue
constexpr Color kOpponent{1.0f, 0.0f, 0.0f, 1.0f};           // red
constexpr Color kRim{1.0f, 1.0f, 1.0f, 1.0f};

std::string Hex(Color c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// Icon units to SVG pixels (y down).
std::string Point(Vector2 p, float scale) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f,%.2f", (p.x + 1.0f) * scale, (1.0f - p.y) * scale);
    return text;
}

std::string Number(float v) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

bool InsideTile(const Art& art, float x, float y) {
    const float inner = art.tileHalfSide - art.tileCornerRadius;
    const float dx = std::max(std::fabs(x) - inner, 0.0f);
    const float dy = std::max(std::fabs(y) - inner, 0.0f);
    return std::fabs(x) <= art.tileHalfSide && std::fabs(y) <= art.tileHalfSide &&
           dx * dx + dy * dy <= art.tileCornerRadius * art.tileCornerRadius;
}

}  // namespace

Art LineclaimIcon() {
    Art art;
    art.tile = Color{0.11f, 0.13f, 0.19f, 1.0f};
    art.tileHalfSide = 0.92f;
    art.tileCornerRadius = 0.34f;
    const float w = 0.09f;
    // The network: two rows, a column and a slanted line, crossing one another.
    art.strokes = {
        {{{-0.62f, 0.32f}, {0.62f, 0.32f}}, kLine, w},
        {{{-0.62f, -0.34f}, {0.62f, -0.34f}}, kLine, w},
        {{{-0.30f, 0.64f}, {-0.30f, -0.64f}}, kLine, w},
        {{{0.12f, 0.64f}, {0.46f, -0.64f}}, kLine, w},
        // What the dots have claimed so far: the player came down the column and
        // turned right, the opponent came up the slant and turned left.
        {{{-0.30f, 0.64f}, {-0.30f, 0.32f}, {0.16f, 0.32f}}, kPlayer, w * 1.3f},
        {{{0.46f, -0.64f}, {0.377f, -0.34f}, {-0.06f, -0.34f}}, kOpponent, w * 1.3f},
    };
    art.dots = {
        {{0.16f, 0.32f}, 0.17f, kPlayer, kRim, 0.05f},
        {{-0.06f, -0.34f}, 0.17f, kOpponent, kRim, 0.05f},
    };
    return art;
}

std::string ToSvg(const Art& art, int side) {
    const float scale = static_cast<float>(side) / 2.0f;
    const std::string s = std::to_string(side);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s +
           " " + s + "\">\n";
    const float tileSide = art.tileHalfSide * 2.0f * scale;
    const float tileAt = (1.0f - art.tileHalfSide) * scale;
    svg += "  <rect x=\"" + Number(tileAt) + "\" y=\"" + Number(tileAt) + "\" width=\"" + Number(tileSide) +
           "\" height=\"" + Number(tileSide) + "\" rx=\"" + Number(art.tileCornerRadius * scale) + "\" fill=\"" +
           Hex(art.tile) + "\"/>\n";
    for (const Stroke& stroke : art.strokes) {
        std::string points;
        for (const Vector2& p : stroke.points) points += (points.empty() ? "" : " ") + Point(p, scale);
        svg += "  <polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Hex(stroke.color) +
               "\" stroke-width=\"" + Number(stroke.width * scale) + "\" stroke-linejoin=\"miter\"/>\n";
    }
    for (const Dot& dot : art.dots) {
        const std::string centre = Point(dot.centre, scale);
        const std::size_t comma = centre.find(',');
        svg += "  <circle cx=\"" + centre.substr(0, comma) + "\" cy=\"" + centre.substr(comma + 1) + "\" r=\"" +
               Number(dot.radius * scale) + "\" fill=\"" + Hex(dot.color) + "\" stroke=\"" + Hex(dot.rim) +
               "\" stroke-width=\"" + Number(dot.rimWidth * scale) + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

float TileCoverage(const Art& art, float x0, float y0, float x1, float y1) {
    constexpr int kSamples = 4;
    int inside = 0;
    for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
            const float x = x0 + (x1 - x0) * (static_cast<float>(i) + 0.5f) / kSamples;
            const float y = y0 + (y1 - y0) * (static_cast<float>(j) + 0.5f) / kSamples;
            if (InsideTile(art, x, y)) ++inside;
        }
    return static_cast<float>(inside) / (kSamples * kSamples);
}

}  // namespace lc::icon
