#include "platform/sdl/trail_pattern.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/draw_batch.h"

namespace lc {

namespace {

// A trail of a whole stage holds a few hundred marks; this bounds a runaway one.
constexpr size_t kMaxMarks = 4096;
constexpr int kDotCorners = 10;

struct Mark {
    float length;  // along the line, in periods
    float width;   // across it, in trail widths
    bool round;
};

Mark MarkOf(TrailPattern pattern) {
    switch (pattern) {
        case TrailPattern::Stripe: return {0.94f, 0.26f, false};
        case TrailPattern::Dashes: return {0.45f, 0.34f, false};
        case TrailPattern::Dots: return {0.0f, 0.42f, true};
        case TrailPattern::Bands: return {0.16f, 0.96f, false};
        case TrailPattern::None: break;
    }
    return {0.0f, 0.0f, false};
}

// A convex piece: a fan over its corners, every side on the outline.
void AddConvex(const Vector2* corners, int n, SDL_Color color, PatternGeometry& out) {
    const int base = static_cast<int>(out.pixels.size());
    for (int i = 0; i < n; ++i) {
        out.pixels.push_back(corners[i]);
        out.colors.push_back(color);
    }
    for (int i = 1; i + 1 < n; ++i) out.triangles.insert(out.triangles.end(), {base, base + i, base + i + 1});
    for (int i = 0; i < n; ++i) out.outline.push_back({base + i, base + (i + 1) % n, base + (i + 2) % n});
}

void AddMark(const Mark& mark, Vector2 at, Vector2 along, float period, float trailWidth, SDL_Color color,
             PatternGeometry& out) {
    const Vector2 across{-along.y, along.x};
    if (mark.round) {
        Vector2 corners[kDotCorners];
        const float r = mark.width * trailWidth * 0.5f;
        for (int i = 0; i < kDotCorners; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kDotCorners);
            corners[i] = at + along * (std::cos(a) * r) + across * (std::sin(a) * r);
        }
        AddConvex(corners, kDotCorners, color, out);
        return;
    }
    const Vector2 l = along * (mark.length * period * 0.5f), w = across * (mark.width * trailWidth * 0.5f);
    const Vector2 corners[4] = {at - l - w, at + l - w, at + l + w, at - l + w};
    AddConvex(corners, 4, color, out);
}

}  // namespace

void BuildTrailPattern(const TrailRenderer& trail, std::span<const Vector2> centreline, float ppu,
                       PatternGeometry out) {
    const Mark mark = MarkOf(trail.pattern);
    if (mark.width <= 0 || centreline.size() < 2 || !(ppu > 0)) return;
    const float period = std::max(trail.patternPeriod * ppu, 4.0f);
    const float trailWidth = std::max(trail.startWidth * ppu, 1.0f);
    const SDL_Color color = ToSdlColor(trail.patternColor);
    // From the oldest point, the first mark half a period in.
    float walked = 0, next = period * 0.5f;
    size_t marks = 0;
    for (size_t i = centreline.size() - 1; i > 0 && marks < kMaxMarks; --i) {
        const Vector2 a = centreline[i], b = centreline[i - 1];
        const float length = Vector2::Distance(a, b);
        if (length < 1e-4f) continue;
        const Vector2 along = (b - a) / length;
        for (; next <= walked + length && marks < kMaxMarks; next += period, ++marks)
            AddMark(mark, a + along * (next - walked), along, period, trailWidth, color, out);
        walked += length;
    }
}

}  // namespace lc
