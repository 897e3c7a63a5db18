#include <cmath>
#include <cstdio>
#include <string>

#include "content/GameHud.h"
#include "content/UiKit.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace lc {

namespace {

constexpr int kCharacterModels = 42;

// The idle breathing of a character: the body bobs and squashes a little.
class CharacterIdleMotion : public Component {
public:
    float phase = 0.0f;

protected:
    void Update() override {
        Transform* body = gameObject()->transform()->Find("Body");
        if (!body) return;
        const float t = Time::time() * 3.2f + phase;
        body->SetLocalPosition({0.0f, 6.0f * std::sin(t), 0.0f});
        const float squash = 1.0f + 0.04f * std::sin(t * 2.0f);
        body->SetLocalScale({squash, 2.0f - squash, 1.0f});
    }
};

Color HueColor(float h) {
    const auto channel = [h](float offset) {
        const float k = std::fmod(offset + h * 6.0f, 6.0f);
        return 1.0f - std::fmax(0.0f, std::fmin(std::fmin(k, 4.0f - k), 1.0f)) * 0.62f;
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

GameObject* Disc(const char* name, Transform* parent, Vector2 at, float d, Color c) {
    GameObject* go = UiKit::Node(name, parent, at, {d, d});
    UiKit::Fill(go, c, UiKit::ShapeSprite(Sprite::Shape::Circle));
    return go;
}

// A round creature in the character's colour; every third one wears ears, every
// fourth a crown, so the cast is told apart at a glance.
GameObject* BuildCharacterModel(int idx) {
    GameObject* root = GameObject::Create("Char_" + std::to_string(idx));
    root->AddComponent<RectTransform>()->sizeDelta = {160, 160};
    const Color skin = HueColor(static_cast<float>((idx * 7) % 24) / 24.0f);
    const Color deep{skin.r * 0.7f, skin.g * 0.7f, skin.b * 0.7f, 1.0f};
    GameObject* body = UiKit::Node("Body", root->transform(), {0, 0}, {160, 160});
    Transform* b = body->transform();
    if (idx % 3 == 0) {
        Disc("EarLeft", b, {-52, 62}, 54, deep);
        Disc("EarRight", b, {52, 62}, 54, deep);
    }
    Disc("Outline", b, {0, 0}, 150, deep);
    Disc("Face", b, {0, 2}, 136, skin);
    Disc("EyeLeft", b, {-26, 16}, 30, Color::white());
    Disc("EyeRight", b, {26, 16}, 30, Color::white());
    Disc("PupilLeft", b, {-22, 14}, 16, Theme::Inset);
    Disc("PupilRight", b, {30, 14}, 16, Theme::Inset);
    Disc("CheekLeft", b, {-44, -14}, 18, {1.0f, 0.55f, 0.6f, 0.7f});
    Disc("CheekRight", b, {44, -14}, 18, {1.0f, 0.55f, 0.6f, 0.7f});
    UiKit::Rounded(UiKit::Node("Mouth", b, {0, -26}, {28, 10}), Theme::Inset, 5);
    if (idx % 4 == 0) UiKit::Star(UiKit::Node("Crown", b, {0, 80}, {56, 56}), Theme::Gold);
    root->AddComponent<CharacterIdleMotion>()->phase = static_cast<float>(idx);
    // The bonus: the character swells with pride while its extra share counts up.
    auto* animator = root->AddComponent<Animator>();
    AnimatorClip skill;
    skill.state = "Skill";
    skill.duration = 0.35f;
    skill.fromScale = {1, 1, 1};
    skill.toScale = {1.35f, 1.35f, 1};
    animator->BindBool("Skill", skill);
    return root;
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
    for (int i = 1; i <= kCharacterModels; ++i) {
        char path[32];
        std::snprintf(path, sizeof path, "Character/Model/Char_%02d", i);
        Resources::RegisterPrefab(path, [i] { return BuildCharacterModel(i); });
    }
}

}  // namespace lc
