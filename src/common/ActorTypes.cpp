/*
 * Converts actor values to their enumerator names and back, and provides a pointer range over the
 * values. One constexpr table holds each value with its name, and both lookups scan it from the
 * front. The range comes from a second array derived from that table, so a new enumerator has to
 * be added only to the table here.
 */
#include "common/ActorTypes.h"

#include <array>
#include <iterator>

namespace lc {

namespace {

struct ActorEntry {
    eActor value;
    std::string_view name;
};

// The # operator turns the enumerator into its own text, so value and name cannot drift apart.
#define LC_ACTOR(n) ActorEntry{eActor::n, #n}
// Ascending by value: the reverse character lookup relies on this order.
constexpr std::array kActors = {
    LC_ACTOR(Enemy_Red_01),      LC_ACTOR(Enemy_Magenta_01),  LC_ACTOR(Enemy_Cyan_01),
    LC_ACTOR(Enemy_Purple_01),   LC_ACTOR(MyActor_SkyBlue01), LC_ACTOR(MyActor_SkyBlue02),
    LC_ACTOR(MyActor_SkyBlue03), LC_ACTOR(MyActor_SkyBlue04), LC_ACTOR(MyActor_SkyBlue05),
    LC_ACTOR(MyActor_SkyBlue06), LC_ACTOR(MyActor_SkyBlue07), LC_ACTOR(MyActor_SkyBlue08),
    LC_ACTOR(MyActor_SkyBlue09), LC_ACTOR(MyActor_Green01),   LC_ACTOR(MyActor_Green02),
    LC_ACTOR(MyActor_Green03),   LC_ACTOR(MyActor_Green04),   LC_ACTOR(MyActor_Green05),
    LC_ACTOR(MyActor_Green06),   LC_ACTOR(MyActor_Green07),   LC_ACTOR(MyActor_Green08),
    LC_ACTOR(MyActor_Green09),   LC_ACTOR(MyActor_Orange01),  LC_ACTOR(MyActor_Orange02),
    LC_ACTOR(MyActor_Orange03),  LC_ACTOR(MyActor_Orange04),  LC_ACTOR(MyActor_Orange05),
    LC_ACTOR(MyActor_Orange06),  LC_ACTOR(MyActor_Orange07),  LC_ACTOR(MyActor_Orange08),
    LC_ACTOR(MyActor_Orange09),  LC_ACTOR(MyActor_Yellow01),  LC_ACTOR(MyActor_Yellow02),
    LC_ACTOR(MyActor_Yellow03),  LC_ACTOR(MyActor_Yellow04),  LC_ACTOR(MyActor_Yellow05),
    LC_ACTOR(MyActor_Yellow06),  LC_ACTOR(MyActor_Yellow07),  LC_ACTOR(MyActor_Yellow08),
    LC_ACTOR(MyActor_Yellow09),  LC_ACTOR(None),
};
#undef LC_ACTOR

// Copies the values into an array of their own, because callers walk with plain eActor pointers
// and the table has names in between.
constexpr std::array<eActor, kActors.size()> MakeValues() {
    std::array<eActor, kActors.size()> out{};
    for (size_t i = 0; i < kActors.size(); ++i) out[i] = kActors[i].value;
    return out;
}
constexpr std::array kActorValues = MakeValues();

}  // namespace

// None is the last entry, so a full walk also visits it.
const eActor* AllActorsBegin() { return kActorValues.data(); }
const eActor* AllActorsEnd() { return kActorValues.data() + kActorValues.size(); }

// For example, 405 gives "MyActor_SkyBlue06", while 409 matches no entry and gives an empty view.
std::string_view ActorName(eActor actor) {
    for (const ActorEntry& e : kActors)
        if (e.value == actor) return e.name;
    return {};
}

std::optional<eActor> ActorFromName(std::string_view name) {
    for (const ActorEntry& e : kActors)
        if (e.name == name) return e.value;
    return std::nullopt;
}

}  // namespace lc
