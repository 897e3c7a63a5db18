#include <set>
#include <string>

#include "gamedata/ActorLook.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/GameInfo.h"
#include "platform/log.h"

namespace lc {

namespace {

// The hundreds digit is the family; a player family holds members 0..8.
int PlayerFamilyMember(eActor Actor, int familyBase) {
    const int v = static_cast<int>(Actor);
    return (v >= familyBase && v <= familyBase + 8) ? v - familyBase : -1;
}

}  // namespace

Color GameInfo::GetActorColor_Simple(eActor Actor) const {
    const eActorFamily family = ActorFamilyOf(Actor);
    return bColourBlindColours ? ColourBlindActorColor(family) : StandardActorColor(family);
}

int GameInfo::GetActorCharacterIdx(eActor Actor) const {
    if (int m = PlayerFamilyMember(Actor, 700); m >= 0) return 1 + m;
    if (int m = PlayerFamilyMember(Actor, 600); m >= 0) return 10 + m;
    if (int m = PlayerFamilyMember(Actor, 400); m >= 0) return 19 + m;
    if (int m = PlayerFamilyMember(Actor, 500); m >= 0) return 28 + m;
    switch (Actor) {
        case eActor::Enemy_Red_01: return 37;
        case eActor::Enemy_Magenta_01: return 38;
        case eActor::Enemy_Cyan_01: return 39;
        case eActor::Enemy_Purple_01: return 40;
        default: return 0;
    }
}

eActor GameInfo::GetActor(int CharacterIdx) const {
    for (const eActor* it = AllActorsBegin(); it != AllActorsEnd(); ++it)
        if (GetActorCharacterIdx(*it) == CharacterIdx) return *it;
    return eActor::MyActor_SkyBlue01;
}

std::string_view GameInfo::GetActorPrefabName(eActor) const { return MOVEPOINT_RESOURCE_NAME; }

float GameInfo::GetActorSpeed(eActor Actor) {
    const int idx = GetActorCharacterIdx(Actor);
    if (const CharacterInfo* info = GetCharacterInfo_Simple(idx)) return info->Speed;
    if (const CharacterTable* row = CharacterTable::Get(idx)) return row->Char_MoveSpeed;
    static std::set<int> reported;
    if (reported.insert(idx).second)
        Debug::LogError("No character " + std::to_string(idx) + " for dot colour " + std::string(ActorName(Actor)) +
                        "; its dots run at the fallback speed");
    return kFallbackActorSpeed;
}

}  // namespace lc
