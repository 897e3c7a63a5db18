#include <string>

#include "content/GameHud.h"
#include "content/characters/CharacterModels.h"
#include "content/UiKit.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace lc {

namespace {

GameObject* Disc(const char* name, Transform* parent, Vector2 at, float d, Color c) {
    GameObject* go = UiKit::Node(name, parent, at, {d, d});
    UiKit::Fill(go, c, UiKit::ShapeSprite(Sprite::Shape::Circle));
    return go;
}

template <typename Icon>
GameObject* BuildToolMark(const char* name, Color face, Icon icon) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<RectTransform>()->sizeDelta = {130, 130};
    Button* button = UiKit::MakeButton("Mark", root->transform(), {0, 0}, {120, 120}, face, {});
    icon(button->gameObject()->transform()->Find("Face"));
    return root;
}

void PutInIcon(Transform* face) {
    Disc("Dot", face, {0, 0}, 46, Theme::TextPrimary);
    UiKit::Fill(UiKit::Node("PlusH", face, {30, 30}, {26, 8}), Theme::TextPrimary);
    UiKit::Fill(UiKit::Node("PlusV", face, {30, 30}, {8, 26}), Theme::TextPrimary);
}

void PutOutIcon(Transform* face) {
    GameObject* ring = UiKit::Node("Ring", face, {0, 0}, {52, 52});
    UiKit::Fill(ring, Theme::TextPrimary, UiKit::ShapeSprite(Sprite::Shape::Ring));
    UiKit::Fill(UiKit::Node("Minus", face, {30, 30}, {26, 8}), Theme::TextPrimary);
}

void CutIcon(Transform* face) {
    UiKit::Fill(UiKit::Node("Line", face, {0, 0}, {70, 8}), Theme::TextPrimary);
    GameObject* blade = UiKit::Node("Blade", face, {0, 0}, {10, 64});
    UiKit::Fill(blade, Theme::Coral);
    blade->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
}

void JoinIcon(Transform* face) {
    UiKit::Fill(UiKit::Node("LineLeft", face, {-22, 0}, {28, 8}), Theme::TextPrimary);
    UiKit::Fill(UiKit::Node("LineRight", face, {22, 0}, {28, 8}), Theme::TextPrimary);
    Disc("Knot", face, {0, 0}, 24, Theme::Gold);
}

}  // namespace

void RegisterHudPrefabs() {
    Resources::RegisterPrefab("UI/InGame/Mark_Tools_PutIn",
                              [] { return BuildToolMark("Mark_Tools_PutIn", Theme::Positive, PutInIcon); });
    Resources::RegisterPrefab("UI/InGame/Mark_Tools_PutOut",
                              [] { return BuildToolMark("Mark_Tools_PutOut", Theme::Neutral, PutOutIcon); });
    Resources::RegisterPrefab("UI/InGame/Mark_Tools_Cut",
                              [] { return BuildToolMark("Mark_Tools_Cut", Theme::Accent, CutIcon); });
    Resources::RegisterPrefab("UI/InGame/Mark_Tools_Join",
                              [] { return BuildToolMark("Mark_Tools_Join", Theme::GoldDeep, JoinIcon); });
    RegisterCharacterModels();
}

}  // namespace lc
