/*
 * Builds the polylines of one stage layout inside a play area centred on the origin. MakeLayout
 * limits the complexity to 0..1 and hands it to the builder of the chosen family, which sizes its
 * parts through Parts and Spread and returns open and closed lines. ApplyVariant is a separate
 * step that changes the finished points in place. The builders share no state but the GenRandom
 * passed along, so adding, dropping or moving a draw changes what a seed gives from there on.
 * Several limits are tuned to one another: the smallest gap between parts is what keeps a later
 * random range from turning upside down.
 */
#include "StageLayouts.h"

#include <algorithm>
#include <cmath>

namespace lc::stagegen {

namespace {

constexpr float kPi = 3.14159265f;

using Points = std::vector<Vector2>;

StageLine Open(Points points) {
    StageLine line;
    line.points = std::move(points);
    return line;
}

// The corners are given once, without repeating the first at the end: the flag stands for the side
// from the last corner back to the first. RayHit wraps round in the same way.
StageLine Closed(Points points) {
    StageLine line;
    line.points = std::move(points);
    line.closed = true;
    return line;
}

// A few thousandths off a round position, either way.
float Off(GenRandom& r) {
    const float v = r.Range(0.006f, 0.024f);
    return r.Chance(0.5) ? v : -v;
}

// `count` positions from `lo` to `hi`, evenly spaced and each moved a little.
std::vector<float> Spread(int count, float lo, float hi, GenRandom& r) {
    // The offset comes on top of the ends too, so the first and last positions may lie up to 0.024
    // outside `lo` and `hi`. Three positions from -2 to 2 come out near -2, 0 and 2. A single one
    // goes in the middle, which also avoids dividing by zero.
    std::vector<float> at;
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        at.push_back(lo + (hi - lo) * t + Off(r));
    }
    return at;
}

// Complexity sets a base that covers at most 70% of the span, and the draw adds the rest, so equal
// complexities still differ. For 2 to 5 parts at complexity 1 the base is 2 + floor(2.1) = 4 and
// the draw adds 0 or 1; at complexity 0 the result is 2 or 3. The clamp holds the sum to `most`.
int Parts(int fewest, int most, float complexity, GenRandom& r) {
    const float span = static_cast<float>(most - fewest);
    const int base = fewest + static_cast<int>(std::floor(span * complexity * 0.7f));
    return std::clamp(base + r.Int(0, 1 + static_cast<int>(span * 0.3f)), fewest, most);
}

// `hx` and `hy` are half extents. The corners run round in order from the lowest x and y, as a
// closed line needs.
Points Rect(float cx, float cy, float hx, float hy) {
    return {{cx - hx, cy - hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}, {cx - hx, cy + hy}};
}

// The corners lie on an ellipse, so the sides between them run inside it. `turn` is in radians and
// shifts the corners along the ellipse; with unequal radii that is not a plain rotation of the
// shape.
Points Polygon(float cx, float cy, float rx, float ry, int sides, float turn) {
    Points p;
    for (int i = 0; i < sides; ++i) {
        const float a = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// Where the ray from `from` along `dir` first leaves through the closed
// polygon's outline (from inside), or enters it (from outside).
bool RayHit(Vector2 from, Vector2 dir, const Points& polygon, Vector2& at) {
    float best = 1e9f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vector2 e = b - a;
        // Solves from + dir * t = a + e * u with cross products. `den` near zero means that the
        // ray runs along the side, which then has no single crossing and is passed over.
        const float den = dir.x * e.y - dir.y * e.x;
        if (std::fabs(den) < 1e-6f) continue;
        const Vector2 w = a - from;
        const float t = (w.x * e.y - w.y * e.x) / den;
        const float u = (w.x * dir.y - w.y * dir.x) / den;
        // `u` within 0..1 keeps the hit on the side itself, and the small lower bound on `t`
        // leaves out a side the ray starts on. The smallest `t` wins. With no hit `at` is left
        // untouched, so callers must look at the result first.
        if (t > 1e-4f && u >= 0.0f && u <= 1.0f && t < best) {
            best = t;
            at = from + dir * t;
        }
    }
    return best < 1e9f;
}

// How far the ray may run inside the play area, less `margin`.
float Reach(Vector2 from, Vector2 dir, float margin) {
    // Each axis the ray moves along gives a distance to its wall, and the nearest wall wins. The
    // distance is in lengths of `dir`, so callers pass unit vectors. A start already past the wall
    // ahead gives a negative result, which Spokes uses as its test for an end outside the area.
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (kHalfWidth - margin - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (-kHalfWidth + margin - from.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (kHalfHeight - margin - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (-kHalfHeight + margin - from.y) / dir.y);
    return t;
}

// ---- grids ------------------------------------------------------------------

std::vector<StageLine> Grid(float c, GenRandom& r) {
    const int rows = Parts(2, 5, c, r), cols = Parts(2, 4, c, r);
    // The half extents grow with the number of lines, so the spacing stays open: two rows reach
    // 1.35 to 2.15 from the centre, five reach 3.6 to 4.4. The cap leaves 0.8 to the edge, room
    // for the overhang of an unframed grid.
    const float hy = std::min(kHalfHeight - 0.8f, 0.75f * static_cast<float>(rows - 1) + r.Range(0.6f, 1.4f));
    const float hx = std::min(kHalfWidth - 0.8f, 0.8f * static_cast<float>(cols - 1) + r.Range(0.4f, 1.0f));
    const std::vector<float> ys = Spread(rows, -hy, hy, r), xs = Spread(cols, -hx, hx, r);
    std::vector<StageLine> lines;
    if (r.Chance(0.4)) {
        // A frame with the inner lines ending on it.
        lines.push_back(Closed({{xs.front(), ys.front()}, {xs.back(), ys.front()}, {xs.back(), ys.back()}, {xs.front(), ys.back()}}));
        // The first and last positions are already sides of the frame, so only those between them
        // get a line. With two rows and two columns the frame stands alone.
        for (size_t i = 1; i + 1 < ys.size(); ++i) lines.push_back(Open({{xs.front(), ys[i]}, {xs.back(), ys[i]}}));
        for (size_t j = 1; j + 1 < xs.size(); ++j) lines.push_back(Open({{xs[j], ys.front()}, {xs[j], ys.back()}}));
        return lines;
    }
    // Without a frame the lines run on past the outermost crossings. The cap on the extents leaves
    // over 0.77 here, so the overhang is never below 0.5 and the open ends stay well clear of the
    // crossings.
    const float ox = std::min(r.Range(0.5f, 1.1f), kHalfWidth - std::fabs(xs.back()));
    const float oy = std::min(r.Range(0.5f, 1.1f), kHalfHeight - std::fabs(ys.back()));
    for (float y : ys) lines.push_back(Open({{xs.front() - ox, y}, {xs.back() + ox, y}}));
    for (float x : xs) lines.push_back(Open({{x, ys.front() - oy}, {x, ys.back() + oy}}));
    return lines;
}

// ---- rings ------------------------------------------------------------------

std::vector<StageLine> Rings(float c, GenRandom& r) {
    const int count = Parts(1, 3, c, r);
    const bool square = r.Chance(0.6);
    const int sides = r.Int(5, 8);
    const float turn = r.Range(0.0f, 0.5f);
    std::vector<Points> rings;
    float rx = r.Range(2.5f, 3.1f), ry = r.Range(3.6f, 4.9f);
    // The step shrinks with the number of rings so that the innermost keeps some width. With rx
    // 2.5 and three rings it is 1.8 / 3 = 0.6; the random extra of up to 0.2 a ring then leaves
    // the third a half width of 0.9 to 1.3.
    const float step = std::min(1.3f, (rx - 0.7f) / static_cast<float>(count));
    for (int k = 0; k < count; ++k) {
        // Each draw in a statement of its own: the order of a call's arguments
        // is the compiler's, and a seed must give one stage whatever compiles it.
        const float cy = Off(r);
        const float cx = Off(r);
        // All rings share one shape, number of sides and turn, so their sides run nearly parallel
        // and don't cut each other. They are stored from the outermost inwards, which the spokes
        // below rely on.
        rings.push_back(square ? Rect(cx, cy, rx, ry) : Polygon(cx, cy, rx, ry, sides, turn));
        rx -= step + r.Range(0.0f, 0.2f);
        ry -= step * 1.4f + r.Range(0.0f, 0.3f);
    }
    std::vector<StageLine> lines;
    for (const Points& ring : rings) lines.push_back(Closed(ring));
    const int spokes = count == 1 ? r.Int(1, 3) : r.Int(1, 2 + count);
    const float base = r.Range(0.0f, 2.0f * kPi);
    for (int s = 0; s < spokes; ++s) {
        // The shift is at most 0.15 of the even spacing either way, so two neighbours keep at
        // least 0.7 of it. With four spokes that is 63 degrees out of 90.
        const float a = base + 2.0f * kPi * (static_cast<float>(s) + r.Range(-0.15f, 0.15f)) / static_cast<float>(spokes);
        const Vector2 dir{std::cos(a), std::sin(a)};
        Vector2 inner, outer;
        // The rays start at the origin, which lies inside every ring as the centres are only
        // thousandths off it. With a single ring front and back are the same, so both hits fall on
        // one point and a joining line would have no length; hence the tail instead.
        if (!RayHit({0.0f, 0.0f}, dir, rings.back(), inner) || !RayHit({0.0f, 0.0f}, dir, rings.front(), outer)) continue;
        if (count == 1) {
            // A tail from the ring out towards the edge of the play area.
            const float room = Reach(outer, dir, 0.2f);
            // A ring of half width 2.5 leaves only 0.6 straight out to the side, so a tail there
            // is dropped. A layout of one ring can therefore end up with fewer tails than drawn,
            // or none.
            if (room < 0.9f) continue;
            lines.push_back(Open({outer, outer + dir * std::min(room, r.Range(0.9f, 2.0f))}));
        } else {
            lines.push_back(Open({inner, outer}));
        }
    }
    return lines;
}

// ---- spokes -----------------------------------------------------------------

std::vector<StageLine> Spokes(float c, GenRandom& r) {
    // The hub sits 0.06 to 0.24 off the centre in x and 0.12 to 0.48 in y. Inside braces the draws
    // are made from left to right, so x is drawn first whatever the compiler.
    const Vector2 hub{Off(r) * 10.0f, Off(r) * 20.0f};
    const int sides = r.Chance(0.5) ? 4 : r.Int(6, 8);
    const float radius = r.Range(0.7f, 1.1f);
    const float hubTurn = r.Range(0.0f, 1.0f);
    const float hubStretch = r.Range(1.0f, 1.3f);
    const Points hubRing = Polygon(hub.x, hub.y, radius, radius * hubStretch, sides, hubTurn);
    const int spokes = Parts(3, 8, c, r);
    const bool wheel = r.Chance(0.5);
    const float rimTurn = r.Range(0.0f, 1.0f);
    const int rimSides = r.Int(6, 10);
    const float rimY = r.Range(3.4f, 4.8f);
    const float rimX = r.Range(2.4f, 3.0f);
    const Points rim = Polygon(hub.x, hub.y, rimX, rimY, rimSides, rimTurn);
    std::vector<StageLine> lines{Closed(hubRing)};
    if (wheel) lines.push_back(Closed(rim));
    const float base = r.Range(0.0f, 2.0f * kPi);
    for (int s = 0; s < spokes; ++s) {
        const float a = base + 2.0f * kPi * (static_cast<float>(s) + r.Range(-0.12f, 0.12f)) / static_cast<float>(spokes);
        const Vector2 dir{std::cos(a), std::sin(a)};
        Vector2 from, to;
        if (!RayHit(hub, dir, hubRing, from)) continue;
        // On a wheel about seven spokes in ten end on the rim. The others are cut by the play area
        // instead and may stop short of the rim or cross it.
        if (wheel && r.Chance(0.7)) {
            if (!RayHit(hub, dir, rim, to)) continue;
        } else {
            const float room = Reach(from, dir, 0.2f);
            if (room < 1.0f) continue;
            to = from + dir * (room * r.Range(0.7f, 1.0f));
            // An open end beyond the rim must clear it.
            Vector2 cross;
            // An end within 0.5 of the rim, on either side of it, is moved to 0.5 beyond. That may
            // push it out of the play area: a sideways spoke crossing the rim at x = 3.0 would end
            // at 3.5, past 3.3. The negative Reach below then drops the spoke.
            if (wheel && RayHit(hub, dir, rim, cross) && (to - cross).magnitude() < 0.5f) to = cross + dir * 0.5f;
            if (Reach(to, dir, 0.0f) < 0.0f) continue;
        }
        lines.push_back(Open({from, to}));
    }
    return lines;
}

// ---- trees ------------------------------------------------------------------

std::vector<StageLine> Tree(float c, GenRandom& r) {
    const float x0 = r.Range(-0.6f, 0.6f);
    const float top = r.Range(3.8f, 5.1f), bottom = -r.Range(3.8f, 5.1f);
    std::vector<StageLine> lines{Open({{x0, bottom}, {x0, top}})};
    const int branches = Parts(3, 7, c, r);
    const std::vector<float> ys = Spread(branches, bottom + 0.7f, top - 0.7f, r);
    // The same spacing that Spread gives the branches, before their small offsets. It limits how
    // far a twig may go.
    const float gap = (top - bottom - 1.4f) / static_cast<float>(std::max(branches - 1, 1));
    for (size_t i = 0; i < ys.size(); ++i) {
        // A quarter of the branches cross the trunk. The others alternate between right and left
        // by their index, with one in five put on the opposite side.
        const int side = r.Chance(0.25) ? 0 : (i % 2 == 0 ? 1 : -1) * (r.Chance(0.8) ? 1 : -1);
        // The room on each side is counted from the trunk, so it depends on x0: at x0 = 0.6 there
        // is 2.5 to the right and 3.7 to the left. Both lengths are drawn even when one goes
        // unused.
        const float right = kHalfWidth - 0.2f - x0, left = kHalfWidth - 0.2f + x0;
        const float lr = r.Range(1.2f, right), ll = r.Range(1.2f, left);
        if (side == 0) {
            lines.push_back(Open({{x0 - ll, ys[i]}, {x0 + lr, ys[i]}}));  // crosses the trunk
        } else {
            const float len = side > 0 ? lr : ll;
            lines.push_back(Open({{x0, ys[i]}, {x0 + side * len, ys[i]}}));
            // A twig on the branch, up or down, short of the next branch.
            if (r.Chance(0.35 + 0.4 * c) && gap > 1.2f && len > 1.2f) {
                const float tx = x0 + side * r.Range(0.7f, len - 0.35f);
                const float dy = (r.Chance(0.5) ? 1.0f : -1.0f) * r.Range(0.5f, gap - 0.6f);
                // Only a twig on one of the outer branches can come this near the edge. It is
                // dropped, not shortened.
                if (std::fabs(ys[i] + dy) < kHalfHeight - 0.2f) lines.push_back(Open({{tx, ys[i]}, {tx, ys[i] + dy}}));
            }
        }
    }
    return lines;
}

// ---- ladders ----------------------------------------------------------------

std::vector<StageLine> Ladder(float c, GenRandom& r) {
    const bool twin = r.Chance(0.3);
    // A twin ladder gets wider rails because the middle one splits the width: at the narrowest,
    // with the middle rail 0.24 off centre, each half still has nearly 2 to itself.
    const float a = twin ? r.Range(2.2f, 3.0f) : r.Range(1.0f, 2.8f);
    const float top = r.Range(3.8f, 5.1f), bottom = -r.Range(3.8f, 5.1f);
    const float left = -a + Off(r), right = a + Off(r), middle = Off(r) * 10.0f;
    const int rungs = Parts(3, 7, c, r);
    std::vector<StageLine> lines;
    const bool framed = !twin && r.Chance(0.3);
    if (framed) {
        lines.push_back(Closed({{left, bottom}, {right, bottom}, {right, top}, {left, top}}));
    } else {
        lines.push_back(Open({{left, bottom}, {left, top}}));
        // The right rail's ends are moved 0.06 to 0.24, so that the two rails don't stop at the
        // same height.
        lines.push_back(Open({{right, bottom + Off(r) * 10.0f}, {right, top + Off(r) * 10.0f}}));
    }
    if (twin) lines.push_back(Open({{middle, bottom + 0.4f}, {middle, top - 0.4f}}));
    // Rungs keep 0.9 from the frame's own top and bottom, which would otherwise run close beside
    // them. On open rails 0.6 is enough, and it leaves the shorter middle rail reaching about 0.2
    // past the outer rungs.
    const float lo = framed ? bottom + 0.9f : bottom + 0.6f, hi = framed ? top - 0.9f : top - 0.6f;
    const std::vector<float> ys = Spread(rungs, lo, hi, r);
    for (float y : ys) {
        if (!twin) {
            lines.push_back(Open({{left, y}, {right, y}}));
            continue;
        }
        // Two ladders on one middle rail, their rungs at different heights.
        lines.push_back(Open({{left, y}, {middle, y}}));
        const float y2 = y + r.Range(0.35f, 0.55f);
        // The right half needs a spot clear of the middle rail's top end at top - 0.4. The highest
        // rung lies near top - 0.6, so raising it by 0.35 or more always fails this test and its
        // right half is left out.
        if (y2 < top - 0.8f) lines.push_back(Open({{middle, y2}, {right, y2}}));
    }
    return lines;
}

// ---- spirals ----------------------------------------------------------------

std::vector<StageLine> Spiral(float c, GenRandom& r) {
    const float dx = r.Range(0.85f, 1.1f), dy = dx * r.Range(1.3f, 1.6f);
    const int segments = Parts(6, 10, c, r);
    Points p{{Off(r) * 10.0f, Off(r) * 10.0f}};
    const int turn = r.Chance(0.5) ? 1 : -1;
    static constexpr int kDirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int k = 0; k < segments; ++k) {
        // `turn` runs through the directions forwards or backwards. In C++ the remainder of a
        // negative number is negative, so 4 is added to get an index: k = 1 with turn -1 gives -1,
        // then 3, which is downwards.
        const int d = (k * turn % 4 + 4) % 4;
        // Lengths go 1, 1, 2, 2, 3, 3 in steps of dx or dy. Growing after every second arm is what
        // keeps neighbouring arms a whole step apart.
        const float len = static_cast<float>(k / 2 + 1);
        Vector2 next = p.back() + Vector2{kDirs[d][0] * dx * len + Off(r), kDirs[d][1] * dy * len + Off(r)};
        // The spiral ends at the last corner that fits, so `segments` is only an upper limit. The
        // ninth arm reaches x = 3 * dx, which at dx = 1.1 is past the limit of 3.1.
        if (std::fabs(next.x) > kHalfWidth - 0.2f || std::fabs(next.y) > kHalfHeight - 0.2f) break;
        p.push_back(next);
    }
    std::vector<StageLine> lines{Open(p)};
    // Straight lines through the spiral, clear of its ends.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vector2& v : p) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const int crossings = r.Int(1, 2);
    for (int k = 0; k < crossings; ++k) {
        if (k == 0 || r.Chance(0.5)) {
            // The upright arms lie near whole steps of dx from the start, so a line about half a
            // step away passes between them. The first crossing is always upright; a second may be
            // either.
            const float x = p.front().x + (r.Chance(0.5) ? 1.0f : -1.0f) * dx * r.Range(0.45f, 0.6f);
            lines.push_back(Open({{x, std::max(minY - 0.6f, -kHalfHeight)}, {x, std::min(maxY + 0.6f, kHalfHeight)}}));
        } else {
            const float y = p.front().y + (r.Chance(0.5) ? 1.0f : -1.0f) * dy * r.Range(0.45f, 0.6f);
            lines.push_back(Open({{std::max(minX - 0.6f, -kHalfWidth), y}, {std::min(maxX + 0.6f, kHalfWidth), y}}));
        }
    }
    return lines;
}

// ---- crossing diagonals -----------------------------------------------------

std::vector<StageLine> Diagonals(float c, GenRandom& r) {
    const int count = Parts(2, 5, c, r);
    const bool framed = r.Chance(0.4);
    const float fx = kHalfWidth - 0.1f, fy = kHalfHeight - 0.3f;
    std::vector<StageLine> lines;
    if (framed) lines.push_back(Closed(Rect(0.0f, 0.0f, fx, fy)));
    std::vector<float> angles;
    for (int k = 0; k < count; ++k) {
        float a = 0;
        for (int tries = 0; tries < 20; ++tries) {
            // Angles stay 0.35 clear of level at both ends. As a line at angle a is the same as
            // one at a + pi, this also keeps the two ends of the range 0.7 apart.
            a = r.Range(0.35f, kPi - 0.35f);
            // Looks for an angle at least 0.45, some 26 degrees, from those before it. After 20
            // tries the last one drawn is kept, so the loop ends however full the range is.
            if (std::none_of(angles.begin(), angles.end(), [&](float b) { return std::fabs(a - b) < 0.45f; })) break;
        }
        angles.push_back(a);
        const Vector2 dir{std::cos(a), std::sin(a)};
        const Vector2 through{r.Range(-1.2f, 1.2f), r.Range(-2.5f, 2.5f)};
        // Out to the frame (or short of the edge) both ways.
        const float margin = framed ? 0.4f : 0.3f;
        auto end = [&](Vector2 d) {
            if (!framed) return through + d * Reach(through, d, margin);
            // Takes whichever side of the frame is met first, so that the end lies on the frame
            // itself. From the centre at 45 degrees the upright side is 4.53 away and the level
            // one 7.07, which ends the line at (3.2, 3.2). A zero component never meets its side
            // and counts as 1e9.
            const float t = std::min(d.x != 0 ? ((d.x > 0 ? fx : -fx) - through.x) / d.x : 1e9f,
                                     d.y != 0 ? ((d.y > 0 ? fy : -fy) - through.y) / d.y : 1e9f);
            return through + d * t;
        };
        lines.push_back(Open({end(dir * -1.0f), end(dir)}));
    }
    return lines;
}

// ---- islands ----------------------------------------------------------------

std::vector<StageLine> Island(Vector2 at, float hx, float hy, GenRandom& r, bool& ring) {
    std::vector<StageLine> lines;
    const int kind = r.Int(0, 2);
    // Tells Islands whether there is a closed outline whose top and bottom edges a bridge can end
    // on. A plus has none.
    ring = kind != 1;
    if (kind == 0) {
        lines.push_back(Closed(Rect(at.x, at.y, hx, hy)));
    } else if (kind == 1) {
        // A plus: two crossing lines.
        lines.push_back(Open({{at.x - hx, at.y + Off(r)}, {at.x + hx, at.y + Off(r)}}));
        lines.push_back(Open({{at.x + Off(r), at.y - hy}, {at.x + Off(r), at.y + hy}}));
    } else {
        lines.push_back(Closed(Rect(at.x, at.y, hx, hy)));
        lines.push_back(Open({{at.x + Off(r), at.y - hy}, {at.x + Off(r), at.y + hy}}));
    }
    return lines;
}

std::vector<StageLine> Islands(float c, GenRandom& r) {
    const int count = c > 0.5f && r.Chance(0.6) ? 3 : 2;
    const float band = 2.0f * kHalfHeight / static_cast<float>(count);
    std::vector<StageLine> lines;
    std::vector<Vector2> centres;
    std::vector<float> halfY;
    std::vector<bool> rings;
    for (int k = 0; k < count; ++k) {
        const Vector2 at{r.Range(-0.8f, 0.8f), -kHalfHeight + band * (static_cast<float>(k) + 0.5f) + Off(r)};
        // Each island has a band of the height to itself, and the cap keeps it 0.55 from the
        // band's edges. With three islands a band is 3.53 high and the half height at most 1.22,
        // so neighbours stay about 1.1 apart or more.
        const float hx = r.Range(1.4f, 2.3f), hy = std::min(r.Range(0.9f, 1.6f), band * 0.5f - 0.55f);
        bool ring = false;
        for (StageLine& l : Island(at, hx, hy, r, ring)) lines.push_back(std::move(l));
        centres.push_back(at);
        halfY.push_back(hy);
        rings.push_back(ring);
    }
    // Bridges between neighbouring ring islands, upright from edge to edge.
    const int bridges = r.Int(0, 1 + static_cast<int>(c * 2.0f));
    for (int b = 0; b < bridges; ++b) {
        const int k = r.Int(0, count - 2);
        // A draw that picks a pair with a plus in it is spent, not repeated, so `bridges` is the
        // most there can be.
        if (!rings[static_cast<size_t>(k)] || !rings[static_cast<size_t>(k) + 1]) continue;
        const float x = std::clamp(r.Range(-0.9f, 0.9f), -1.2f, 1.2f) + Off(r);
        // Islands are stored from the lowest y upwards, so the bridge goes from the upper edge of
        // island k to the lower edge of the next.
        const float y0 = centres[static_cast<size_t>(k)].y + halfY[static_cast<size_t>(k)];
        const float y1 = centres[static_cast<size_t>(k) + 1].y - halfY[static_cast<size_t>(k) + 1];
        lines.push_back(Open({{x, y0}, {x, y1}}));
    }
    return lines;
}

}  // namespace

std::string_view FamilyName(Family family) {
    switch (family) {
        case Family::Grid: return "grid";
        case Family::Rings: return "rings";
        case Family::Spokes: return "spokes";
        case Family::Tree: return "tree";
        case Family::Ladder: return "ladder";
        case Family::Spiral: return "spiral";
        case Family::Diagonals: return "diagonals";
        case Family::Islands: return "islands";
    }
    return "";
}

std::optional<Family> FamilyFromName(std::string_view name) {
    // Goes through kAllFamilies, so a new family must be added there as well as to FamilyName, or
    // its name won't be found. The match is exact, capitals included.
    for (Family f : kAllFamilies)
        if (FamilyName(f) == name) return f;
    return std::nullopt;
}

std::string_view VariantName(Variant variant) {
    switch (variant) {
        case Variant::Plain: return "as drawn";
        case Variant::MirrorX: return "mirrored left to right";
        case Variant::MirrorY: return "mirrored top to bottom";
        case Variant::Turn180: return "turned half round";
        case Variant::Turn90: return "turned a quarter";
    }
    return "";
}

std::vector<StageLine> MakeLayout(Family family, float complexity, GenRandom& random) {
    const float c = std::clamp(complexity, 0.0f, 1.0f);
    switch (family) {
        case Family::Grid: return Grid(c, random);
        case Family::Rings: return Rings(c, random);
        case Family::Spokes: return Spokes(c, random);
        case Family::Tree: return Tree(c, random);
        case Family::Ladder: return Ladder(c, random);
        case Family::Spiral: return Spiral(c, random);
        case Family::Diagonals: return Diagonals(c, random);
        case Family::Islands: return Islands(c, random);
    }
    return {};
}

void ApplyVariant(std::vector<StageLine>& lines, Variant variant) {
    for (StageLine& line : lines)
        for (Vector2& p : line.points) {
            switch (variant) {
                case Variant::Plain: break;
                case Variant::MirrorX: p.x = -p.x; break;
                case Variant::MirrorY: p.y = -p.y; break;
                case Variant::Turn180: p = {-p.x, -p.y}; break;
                // Scaling maps each half extent onto the other: (3.3, 0) goes to (0, -5.3) and (0,
                // 5.3) to (3.3, 0), so a layout inside the area stays inside. Both new values are
                // worked out from the old point before it is assigned. Slanted lines change their
                // angle, level and upright ones only trade places.
                case Variant::Turn90: p = {p.y * (kHalfWidth / kHalfHeight), -p.x * (kHalfHeight / kHalfWidth)}; break;
            }
        }
}

}  // namespace lc::stagegen
