#include "screens/LobbyCharacterSlot.h"

#include <string>

#include "gamedata/GameInfo.h"
#include "gamedata/LocalizedText.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"

namespace lc {

void LobbyCharacterSlot::Init(int Characteridx) {
    CharacterIdx = Characteridx;
    gameObject()->SetName("Character_" + std::to_string(Characteridx));
    GameInfo& info = GameInfo::Instance();
    const CharacterInfo* character = info.GetCharacterInfo(Characteridx);
    if (Image* swatch = Swatch.Get()) swatch->color = info.GetActorColor_Simple(info.GetActor(Characteridx));
    if (LocalizedText* name = Name.Get(); name && character) name->SetText(character->Name);
    if (GameObject* mark = EquipMark.Get()) mark->SetActive(Characteridx == info.GetSaveEquipCharacter());
}

}  // namespace lc
