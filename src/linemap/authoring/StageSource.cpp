#include "linemap/authoring/StageSource.h"

#include <cmath>
#include <set>
#include <sstream>

#include <toml++/toml.h>

#include "linemap/authoring/StageNames.h"

namespace lc {

namespace {

// Coordinates beyond this are certainly a typo: the view spans about 8 x 14 units.
constexpr double kMaxCoordinate = 100.0;
// Shorter segments cannot hold a strip quad of sensible shape.
constexpr float kMinSegment = 0.1f;

struct SourceError {
    int line;
    std::string text;
};

int LineOf(const toml::node& n) { return static_cast<int>(n.source().begin.line); }

[[noreturn]] void Fail(const toml::node& at, std::string text) { throw SourceError{LineOf(at), std::move(text)}; }

void CheckKeys(const toml::table& t, const std::set<std::string_view>& allowed, std::string_view where) {
    for (auto&& [key, value] : t)
        if (!allowed.count(key.str()))
            Fail(value, "unknown key '" + std::string(key.str()) + "' in " + std::string(where));
}

double Number(const toml::node& n, std::string_view what) {
    std::optional<double> v = n.value<double>();
    if (!n.is_number() || !v) Fail(n, std::string(what) + " must be a number");
    if (!std::isfinite(*v) || std::fabs(*v) > kMaxCoordinate)
        Fail(n, std::string(what) + " must be finite and within +-100");
    return *v;
}

Vector2 Point(const toml::node& n, std::string_view what) {
    const toml::array* a = n.as_array();
    if (!a || a->size() != 2) Fail(n, std::string(what) + " must be a pair [x, y]");
    return {static_cast<float>(Number((*a)[0], what)), static_cast<float>(Number((*a)[1], what))};
}

const toml::node& Required(const toml::table& t, std::string_view key, std::string_view where) {
    const toml::node* n = t.get(key);
    if (!n) Fail(t, std::string(where) + " has no '" + std::string(key) + "'");
    return *n;
}

std::string Name(const toml::table& root) {
    const toml::node& n = Required(root, "name", "the stage");
    std::optional<std::string> s = n.value<std::string>();
    if (!n.is_string() || !s || s->empty()) Fail(n, "'name' must be a non-empty string");
    for (char c : *s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
            Fail(n, "'name' may hold only letters, digits, '_' and '-': it names the map file");
    return *s;
}

std::array<int, 3> Stars(const toml::table& root) {
    const toml::node& n = Required(root, "stars", "the stage");
    const toml::array* a = n.as_array();
    if (!a || a->size() != 3) Fail(n, "'stars' must list three percentages");
    std::array<int, 3> stars{};
    for (size_t i = 0; i < 3; ++i) {
        const toml::node& s = (*a)[i];
        if (!s.is_integer()) Fail(s, "'stars' must hold whole percentages");
        int64_t v = *s.value<int64_t>();
        if (v < 1 || v > 100) Fail(s, "a star threshold must lie in 1..100");
        if (i > 0 && v <= stars[i - 1]) Fail(s, "star thresholds must rise");
        stars[i] = static_cast<int>(v);
    }
    return stars;
}

std::vector<std::string> Tools(const toml::table& root) {
    const toml::node& n = Required(root, "tools", "the stage");
    const toml::array* a = n.as_array();
    if (!a || a->empty()) Fail(n, "'tools' must list at least one tool");
    std::vector<std::string> tools;
    for (const toml::node& t : *a) {
        std::optional<std::string> s = t.value<std::string>();
        if (!t.is_string() || !ActingFromName(*s))
            Fail(t, "unknown tool; use Put_In, Put_Out, Cut or Join");
        tools.push_back(*s);
    }
    return tools;
}

StageLine Line(const toml::table& t) {
    CheckKeys(t, {"points", "closed"}, "[[line]]");
    StageLine line;
    line.sourceLine = LineOf(t);
    const toml::node& pts = Required(t, "points", "[[line]]");
    const toml::array* a = pts.as_array();
    if (!a) Fail(pts, "'points' must be a list of [x, y]");
    for (const toml::node& p : *a) line.points.push_back(Point(p, "a line point"));
    if (const toml::node* c = t.get("closed")) {
        if (!c->is_boolean()) Fail(*c, "'closed' must be true or false");
        line.closed = *c->value<bool>();
    }
    // A closed line may repeat its first point at the end; the closing segment is implied.
    if (line.closed && line.points.size() > 1 && line.points.front() == line.points.back()) line.points.pop_back();
    if (line.points.size() < (line.closed ? 3u : 2u))
        Fail(pts, line.closed ? "a closed line needs at least three points" : "a line needs at least two points");
    size_t n = line.points.size();
    for (size_t i = 0; i + (line.closed ? 0 : 1) < n; ++i) {
        Vector2 d = line.points[(i + 1) % n] - line.points[i];
        if (d.magnitude() < kMinSegment) Fail(pts, "two successive points are closer than 0.1");
    }
    return line;
}

StageActorSource Actor(const toml::table& t) {
    CheckKeys(t, {"type", "color", "at"}, "[[actor]]");
    StageActorSource actor;
    actor.sourceLine = LineOf(t);
    const toml::node& type = Required(t, "type", "[[actor]]");
    actor.type = type.value<std::string>().value_or("");
    if (actor.type != "Me" && actor.type != "Other") Fail(type, "'type' must be \"Me\" or \"Other\"");
    if (const toml::node* c = t.get("color")) {
        actor.color = c->value<std::string>().value_or("");
        if (!ActorFromName(actor.color)) Fail(*c, "unknown colour '" + actor.color + "'");
    } else if (actor.type == "Other") {
        Fail(t, "an \"Other\" actor needs a 'color'");
    }
    actor.at = Point(Required(t, "at", "[[actor]]"), "'at'");
    return actor;
}

template <typename T, typename Parse>
std::vector<T> Tables(const toml::table& root, std::string_view key, Parse parse) {
    std::vector<T> out;
    const toml::node* n = root.get(key);
    if (!n) return out;
    const toml::array* a = n->as_array();
    if (!a || !a->is_array_of_tables()) Fail(*n, "'" + std::string(key) + "' must be written as [[" + std::string(key) + "]] tables");
    for (const toml::node& t : *a) out.push_back(parse(*t.as_table()));
    return out;
}

StageSource Parse(const toml::table& root) {
    CheckKeys(root, {"name", "stars", "tools", "line", "actor"}, "the stage");
    StageSource s;
    s.name = Name(root);
    s.stars = Stars(root);
    s.tools = Tools(root);
    s.lines = Tables<StageLine>(root, "line", Line);
    s.actors = Tables<StageActorSource>(root, "actor", Actor);
    if (s.lines.empty()) Fail(root, "the stage draws no [[line]]");
    if (s.actors.empty()) Fail(root, "the stage places no [[actor]]");
    return s;
}

}  // namespace

bool ParseStageSource(std::string_view text, std::string_view fileName, StageSource& out, std::string& error) {
    std::ostringstream msg;
    try {
        toml::table root = toml::parse(text, fileName);
        out = Parse(root);
        return true;
    } catch (const toml::parse_error& e) {
        msg << fileName << ':' << e.source().begin.line << ": " << e.description();
    } catch (const SourceError& e) {
        msg << fileName << ':' << e.line << ": " << e.text;
    }
    error = msg.str();
    return false;
}

}  // namespace lc
