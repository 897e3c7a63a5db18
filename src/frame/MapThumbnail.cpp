#include "frame/MapThumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "gamedata/ActorLook.h"
#include "gamedata/GameInfo.h"
#include "platform/shape_outline.h"

namespace lc {

namespace {

constexpr Color kLine{0.66f, 0.70f, 0.80f, 1.0f};
constexpr Color kPlayer{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kMarginFraction = 0.09f;
// A round source's width and its dark halo's, as fractions of the picture.
constexpr float kSourceDiameter = 0.09f;
constexpr float kHaloWidth = 0.017f;

struct Segment {
    Vector2 a, b;
};

// Map units to pixels (y down), fitted into the square with a margin.
struct Fit {
    float scale = 1.0f;
    Vector2 offset;
    Vector2 Apply(Vector3 p, int pixels) const {
        return {offset.x + p.x * scale, static_cast<float>(pixels) - (offset.y + p.y * scale)};
    }
};

// A coverage layer: each pixel keeps the strongest cover any shape gave it, so
// that the many short pieces of a line join without seams or darker knots.
class Coverage {
public:
    explicit Coverage(int pixels) : n_(pixels), cover_(static_cast<size_t>(pixels) * static_cast<size_t>(pixels), 0.0f) {}

    void Capsule(Vector2 a, Vector2 b, float radius) {
        const int bx0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1)));
        const int bx1 = std::min(n_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1)));
        const int by0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1)));
        const int by1 = std::min(n_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1)));
        if (bx0 > bx1 || by0 > by1) return;
        Grow(bx0, by0, bx1, by1);
        const Vector2 ab = b - a;
        const float len2 = ab.sqrMagnitude();
        // Most of the box lies beyond the edge: those pixels are skipped before
        // the square root (with a margin, so no pixel that gets cover is).
        const float beyond2 = (radius + 0.5f) * (radius + 0.5f) * 1.001f;
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x) {
                // The short pieces of a line overlap: a pixel already wholly covered stays so.
                if (cover_[Index(x, y)] >= 1.0f) continue;
                const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const Vector2 ap = p - a;
                const float t = len2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
                const float d2 = (ap - ab * t).sqrMagnitude();
                if (d2 > beyond2) continue;
                Mark(x, y, std::clamp(radius + 0.5f - std::sqrt(d2), 0.0f, 1.0f));
            }
    }
    // One of the sprite outlines in a square of side `side` centred on `at`,
    // grown by `grow` pixels all round.
    void Outline(Vector2 at, float side, const ActorLook& look, float grow) {
        const float half = side * 0.5f, reach = half + grow + 1.0f;
        const int bx0 = std::max(0, static_cast<int>(std::floor(at.x - reach)));
        const int bx1 = std::min(n_ - 1, static_cast<int>(std::ceil(at.x + reach)));
        const int by0 = std::max(0, static_cast<int>(std::floor(at.y - reach)));
        const int by1 = std::min(n_ - 1, static_cast<int>(std::ceil(at.y + reach)));
        if (bx0 > bx1 || by0 > by1) return;
        Grow(bx0, by0, bx1, by1);
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x) {
                const float px = static_cast<float>(x) + 0.5f - at.x, py = at.y - (static_cast<float>(y) + 0.5f);
                const float d = ShapeOutlineDistance(look.shape, look.cornerRadius, px, py, half, half) - grow;
                Mark(x, y, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
    }
    float At(int x, int y) const { return cover_[Index(x, y)]; }
    // The pixels any shape touched (empty when x0 > x1).
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(n_) + static_cast<size_t>(x); }
    void Grow(int ax0, int ay0, int ax1, int ay1) {
        if (x0 > x1) {
            x0 = ax0, y0 = ay0, x1 = ax1, y1 = ay1;
            return;
        }
        x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), x1 = std::max(x1, ax1), y1 = std::max(y1, ay1);
    }
    void Mark(int x, int y, float c) {
        float& v = cover_[Index(x, y)];
        v = std::max(v, c);
    }
    int n_;
    std::vector<float> cover_;
};

std::vector<Segment> LineSegments(const MapFileData& map) {
    const int count = map.InitLinePointListCnt > 0
                          ? std::min(map.InitLinePointListCnt, static_cast<int>(map.LinePointList.size()))
                          : static_cast<int>(map.LinePointList.size());
    std::vector<Segment> out;
    for (int i = 0; i < count; ++i) {
        const LinePoint& p = map.LinePointList[static_cast<size_t>(i)];
        if (p.NextLinkPointIdx.empty()) continue;
        const int next = p.NextLinkPointIdx.front();
        if (next < 0 || next >= count) continue;
        const Vector3 q = map.LinePointList[static_cast<size_t>(next)].CurrentPoint;
        out.push_back({{p.CurrentPoint.x, p.CurrentPoint.y}, {q.x, q.y}});
    }
    return out;
}

bool FitInto(const std::vector<Segment>& lines, const MapFileData& map, int pixels, Fit& fit) {
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    auto take = [&](Vector2 p) {
        lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
        hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
    };
    for (const Segment& s : lines) take(s.a), take(s.b);
    for (const SimpleLineActor& actor : map.actors) take({actor.CreatePos.x, actor.CreatePos.y});
    if (lines.empty()) return false;
    const float span = std::max({hi[0] - lo[0], hi[1] - lo[1], 1e-3f});
    const float inner = static_cast<float>(pixels) * (1.0f - 2.0f * kMarginFraction);
    fit.scale = inner / span;
    const float cx = (lo[0] + hi[0]) * 0.5f, cy = (lo[1] + hi[1]) * 0.5f;
    fit.offset = {static_cast<float>(pixels) * 0.5f - cx * fit.scale, static_cast<float>(pixels) * 0.5f - cy * fit.scale};
    return true;
}

void Put(std::vector<uint8_t>& rgba, size_t i, Color c, float a) {
    // Straight alpha over what is there.
    const float dst = rgba[i + 3] / 255.0f;
    const float out = a + dst * (1.0f - a);
    if (out <= 0.0f) return;
    auto mix = [&](int k, float src) {
        const float d = rgba[i + static_cast<size_t>(k)] / 255.0f;
        rgba[i + static_cast<size_t>(k)] = static_cast<uint8_t>(std::lround((src * a + d * dst * (1.0f - a)) / out * 255.0f));
    };
    mix(0, c.r), mix(1, c.g), mix(2, c.b);
    rgba[i + 3] = static_cast<uint8_t>(std::lround(out * 255.0f));
}

void Paint(std::vector<uint8_t>& rgba, int pixels, const Coverage& cover, Color c) {
    for (int y = cover.y0; y <= cover.y1; ++y)
        for (int x = cover.x0; x <= cover.x1; ++x)
            if (float a = cover.At(x, y); a > 0.0f)
                Put(rgba, (static_cast<size_t>(y) * static_cast<size_t>(pixels) + static_cast<size_t>(x)) * 4, c, a * c.a);
}

bool IsPlayersSource(const SimpleLineActor& actor) {
    return actor.eActorType == eActorType::Me || actor.CreateColor == eActor::None;
}

Color SourceColour(const SimpleLineActor& actor) {
    if (IsPlayersSource(actor)) return kPlayer;
    return GameInfo::Instance().GetActorColor_Simple(actor.CreateColor);
}

// The player's colour depends on the character chosen later, so its source
// stays a plain disc; every other source wears its colour's outline, as in play.
const ActorLook& SourceLook(const SimpleLineActor& actor) {
    static constexpr ActorLook kDisc{Sprite::Shape::Circle, 0.0f, 1.0f, TrailPattern::None};
    return IsPlayersSource(actor) ? kDisc : ActorLookOf(actor.CreateColor);
}

}  // namespace

SpritePtr DrawMapThumbnail(const MapFileData& map, int pixels) {
    const std::vector<Segment> lines = LineSegments(map);
    Fit fit;
    if (pixels <= 0 || !FitInto(lines, map, pixels, fit)) return nullptr;
    const float n = static_cast<float>(pixels);
    Coverage lineCover(pixels);
    for (const Segment& s : lines)
        lineCover.Capsule(fit.Apply(Vector3(s.a), pixels), fit.Apply(Vector3(s.b), pixels), n * 0.016f);

    auto sprite = std::make_shared<Sprite>();
    sprite->shape = Sprite::Shape::Image;
    sprite->name = "MapThumbnail_" + map.name;
    sprite->width = sprite->height = pixels;
    sprite->size = {n, n};
    sprite->rgba.assign(static_cast<size_t>(pixels) * static_cast<size_t>(pixels) * 4, 0);
    Paint(sprite->rgba, pixels, lineCover, kLine);
    for (const SimpleLineActor& actor : map.actors) {
        const Vector2 at = fit.Apply(actor.CreatePos, pixels);
        const ActorLook& look = SourceLook(actor);
        const float side = kSourceDiameter * n * look.scale;
        Coverage halo(pixels), mark(pixels);
        halo.Outline(at, side, look, kHaloWidth * n);
        mark.Outline(at, side, look, 0.0f);
        Paint(sprite->rgba, pixels, halo, Color{0.07f, 0.08f, 0.12f, 1.0f});
        Paint(sprite->rgba, pixels, mark, SourceColour(actor));
    }
    return sprite;
}

}  // namespace lc
