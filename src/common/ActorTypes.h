#pragma once
// Dot colours and actor kinds. The hundreds digit of eActor is the colour family;
// the player's families have nine members, one per character of the family.

#include <optional>
#include <string_view>

namespace lc {

enum class eActor : int {
    Enemy_Red_01 = 0,
    Enemy_Magenta_01 = 100,
    Enemy_Cyan_01 = 200,
    Enemy_Purple_01 = 300,
    MyActor_SkyBlue01 = 400,
    MyActor_SkyBlue02, MyActor_SkyBlue03, MyActor_SkyBlue04, MyActor_SkyBlue05,
    MyActor_SkyBlue06, MyActor_SkyBlue07, MyActor_SkyBlue08, MyActor_SkyBlue09,
    MyActor_Green01 = 500,
    MyActor_Green02, MyActor_Green03, MyActor_Green04, MyActor_Green05,
    MyActor_Green06, MyActor_Green07, MyActor_Green08, MyActor_Green09,
    MyActor_Orange01 = 600,
    MyActor_Orange02, MyActor_Orange03, MyActor_Orange04, MyActor_Orange05,
    MyActor_Orange06, MyActor_Orange07, MyActor_Orange08, MyActor_Orange09,
    MyActor_Yellow01 = 700,
    MyActor_Yellow02, MyActor_Yellow03, MyActor_Yellow04, MyActor_Yellow05,
    MyActor_Yellow06, MyActor_Yellow07, MyActor_Yellow08, MyActor_Yellow09,
    None = 1000,
};

enum class eActorType : int {
    Me = 0,
    Other = 1,
};

// Every eActor value in ascending order, for walks over the enumeration.
const eActor* AllActorsBegin();
const eActor* AllActorsEnd();

// The enumerator's name ("MyActor_Yellow01"); empty for a value that names none.
std::string_view ActorName(eActor actor);
// The value of an enumerator name; nothing for an unknown name.
std::optional<eActor> ActorFromName(std::string_view name);

}  // namespace lc
