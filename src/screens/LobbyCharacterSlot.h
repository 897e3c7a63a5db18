#pragma once
// One owned character in the lobby's rows (the main page and the shop page):
// its dot colour, its name in the player's language and, when it is the one
// worn, the equipped mark.

#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class GameObject;
class Image;
class LocalizedText;

class LobbyCharacterSlot : public Component {
public:
    Ref<Image> Swatch;
    Ref<LocalizedText> Name;
    Ref<GameObject> EquipMark;
    int CharacterIdx = 0;

    void Init(int Characteridx);
};

}  // namespace lc
