#include "StageDraft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "linemap/authoring/StageGeometry.h"
#include "linemap/authoring/StageJunctions.h"

namespace lc::stagegen {

namespace {

constexpr const char* kOpponentColours[] = {"Enemy_Red_01", "Enemy_Magenta_01", "Enemy_Cyan_01", "Enemy_Purple_01"};
// A source keeps this far from junctions and corners, and from other sources.
constexpr float kClearOfJunction = 0.35f;
constexpr float kClearOfSource = 1.3f;

Vector2 PointAt(const std::vector<Vector2>& polyline, float arc) {
    for (size_t i = 0; i + 1 < polyline.size(); ++i) {
        const float len = (polyline[i + 1] - polyline[i]).magnitude();
        if (arc <= len || i + 2 == polyline.size())
            return polyline[i] + (polyline[i + 1] - polyline[i]) * std::clamp(arc / len, 0.0f, 1.0f);
        arc -= len;
    }
    return polyline.front();
}

// Points of the layout a source should not stand on: junctions and corners.
std::vector<Vector2> Crowded(const StageSource& s) {
    std::vector<Vector2> out;
    for (const StageJunction& j : FindJunctions(s)) out.push_back(j.at);
    for (const StageLine& l : s.lines)
        for (size_t i = 0; i < l.points.size(); ++i)
            if (l.closed || (i > 0 && i + 1 < l.points.size())) out.push_back(l.points[i]);
    return out;
}

float Round3(float v) { return std::round(v * 1000.0f) / 1000.0f; }

bool PlaceSource(const StageSource& s, const std::vector<Vector2>& crowded, GenRandom& r, Vector2& at) {
    std::vector<std::vector<Vector2>> polylines;
    std::vector<float> lengths;
    float total = 0;
    for (const StageLine& l : s.lines) {
        polylines.push_back(ClosedPolyline(l));
        lengths.push_back(stage_geometry::PolylineLength(polylines.back()));
        total += lengths.back();
    }
    for (int tries = 0; tries < 60; ++tries) {
        float pick = r.Range(0.0f, total);
        size_t k = 0;
        while (k + 1 < lengths.size() && pick > lengths[k]) pick -= lengths[k++];
        const Vector2 p = PointAt(polylines[k], pick);
        const Vector2 q{Round3(p.x), Round3(p.y)};
        const auto near = [&](Vector2 c, float d) { return (c - q).magnitude() < d; };
        if (std::any_of(crowded.begin(), crowded.end(), [&](Vector2 c) { return near(c, kClearOfJunction); })) continue;
        if (std::any_of(s.actors.begin(), s.actors.end(), [&](const StageActorSource& a) { return near(a.at, kClearOfSource); }))
            continue;
        at = q;
        return true;
    }
    return false;
}

std::vector<std::string> DrawTools(const DraftRules& rules, GenRandom& r) {
    if (!rules.fixedTools.empty()) return rules.fixedTools;
    std::vector<std::string> tools;
    for (int i = 0; i < rules.toolCount; ++i) {
        std::string kind = r.Pick(rules.kinds);
        // At harder places a source tool is often drawn again as a stroke.
        const bool source = kind == "Put_In" || kind == "Put_Out";
        if (source && r.Chance(0.5 * rules.hardness)) {
            std::vector<std::string> strokes;
            for (const std::string& k : rules.kinds)
                if (k == "Cut" || k == "Join") strokes.push_back(k);
            if (!strokes.empty()) kind = r.Pick(strokes);
        }
        tools.push_back(kind);
    }
    return tools;
}

std::string Coordinate(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(Round3(v)));
    return std::string(text) == "-0.000" ? "0.000" : text;
}

std::string PointText(Vector2 p) { return "[" + Coordinate(p.x) + ", " + Coordinate(p.y) + "]"; }

}  // namespace

Draft MakeDraft(const DraftRules& rules, GenRandom& r) {
    Draft d;
    d.source.name = rules.name;
    d.source.stars = {30, 40, 50};  // until the search has figures
    d.source.lines = MakeLayout(rules.family, rules.complexity, r);
    static constexpr Variant kVariants[] = {Variant::Plain, Variant::MirrorX, Variant::MirrorY, Variant::Turn180,
                                            Variant::Turn90};
    d.variant = kVariants[r.Int(0, 4)];
    ApplyVariant(d.source.lines, d.variant);
    for (StageLine& l : d.source.lines)
        for (Vector2& p : l.points) p = {Round3(p.x), Round3(p.y)};
    d.source.tools = DrawTools(rules, r);

    const int putOuts = static_cast<int>(std::count(d.source.tools.begin(), d.source.tools.end(), "Put_Out"));
    const bool putIn = std::count(d.source.tools.begin(), d.source.tools.end(), "Put_In") > 0;
    int opponents = r.Int(rules.fewestOpponents, rules.mostOpponents);
    if (r.Chance(rules.hardness)) opponents = std::max(opponents, rules.mostOpponents);
    opponents = std::clamp(opponents, putOuts + 1, 4);
    const std::vector<Vector2> crowded = Crowded(d.source);
    // The player needs a source of its own unless a tool puts one in.
    if (!putIn || r.Chance(0.3 * (1.0 - rules.hardness))) {
        StageActorSource me;
        me.type = "Me";
        if (!PlaceSource(d.source, crowded, r, me.at)) {
            d.error = "no room for the player's source";
            return d;
        }
        d.source.actors.push_back(me);
    }
    for (int k = 0; k < opponents; ++k) {
        StageActorSource other;
        other.type = "Other";
        other.color = kOpponentColours[k];
        if (!PlaceSource(d.source, crowded, r, other.at)) {
            d.error = "no room for an opponent's source";
            return d;
        }
        d.source.actors.push_back(other);
    }
    return d;
}

bool SwapWithStrongest(StageSource& source, const std::vector<int>& shares) {
    StageActorSource* me = nullptr;
    std::vector<StageActorSource*> others;
    for (StageActorSource& a : source.actors) {
        if (a.type == "Me")
            me = &a;
        else
            others.push_back(&a);
    }
    if (!me || others.empty()) return false;
    size_t strongest = 0;
    for (size_t k = 1; k < others.size(); ++k)
        if (k + 1 < shares.size() && shares[k + 1] > shares[strongest + 1]) strongest = k;
    std::swap(me->at, others[strongest]->at);
    return true;
}

std::string WriteStageSource(const StageSource& s, const std::vector<std::string>& comment) {
    std::ostringstream out;
    for (const std::string& line : comment) out << "# " << line << "\n";
    out << "name = \"" << s.name << "\"\n";
    out << "stars = [" << s.stars[0] << ", " << s.stars[1] << ", " << s.stars[2] << "]\n";
    out << "tools = [";
    for (size_t i = 0; i < s.tools.size(); ++i) out << (i ? ", " : "") << "\"" << s.tools[i] << "\"";
    out << "]\n";
    for (const StageLine& l : s.lines) {
        out << "\n[[line]]\npoints = [";
        for (size_t i = 0; i < l.points.size(); ++i) out << (i ? ", " : "") << PointText(l.points[i]);
        out << "]\n";
        if (l.closed) out << "closed = true\n";
    }
    for (const StageActorSource& a : s.actors) {
        out << "\n[[actor]]\ntype = \"" << a.type << "\"\n";
        if (!a.color.empty()) out << "color = \"" << a.color << "\"\n";
        out << "at = " << PointText(a.at) << "\n";
    }
    return out.str();
}

}  // namespace lc::stagegen
