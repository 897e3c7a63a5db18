#include "content/LobbyKit.h"

#include <cmath>

#include "content/PixelCanvas.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"

namespace lc::LobbyKit {

namespace {

constexpr float kIconButton = 112.0f;
constexpr Vector2 kSwitchSize{168, 84};

// A rounded bar turned by `degrees` about its centre.
void Bar(std::string name, Transform* parent, Vector2 at, Vector2 size, float degrees, Color c) {
    GameObject* bar = UiKit::Node(std::move(name), parent, at, size);
    UiKit::Rounded(bar, c, size.y * 0.5f);
    bar->transform()->SetLocalEulerAngles({0, 0, degrees});
}

Button* IconButton(std::string name, Transform* parent, Vector2 at) {
    Button* button = UiKit::MakeButton(std::move(name), parent, at, {kIconButton, kIconButton}, Theme::Neutral, {});
    return button;
}

Transform* FaceOf(Button* button) { return button->gameObject()->transform()->Find("Face"); }

// The two looks of a switch as pictures, so the knob moves with the state.
SpritePtr SwitchSprite(bool on) {
    static SpritePtr cache[2];
    SpritePtr& sprite = cache[on ? 1 : 0];
    if (sprite) return sprite;
    const int w = 168, h = 84;
    PixelCanvas canvas(w, h);
    canvas.FillRect(0, 0, w, h, on ? Theme::Accent : Theme::Neutral, h * 0.5f);
    const float r = h * 0.5f - 8.0f;
    const float cx = on ? w - h * 0.5f : h * 0.5f;
    canvas.FillCircle(cx, h * 0.5f + 2.0f, r, Color{0.0f, 0.0f, 0.0f, 0.25f});
    canvas.FillCircle(cx, h * 0.5f, r, Theme::TextPrimary);
    sprite = canvas.ToSprite(on ? "LobbySwitchOn" : "LobbySwitchOff");
    return sprite;
}

}  // namespace

SpritePtr Backdrop() {
    static SpritePtr sprite;
    if (sprite) return sprite;
    const int w = 360, h = 640;
    PixelCanvas canvas(w, h);
    canvas.Clear(Color{0.090f, 0.110f, 0.180f, 1.0f}, Color{0.045f, 0.050f, 0.080f, 1.0f});
    // A faint network of claimed lines, in the dots' colours, far in the back.
    struct Line {
        Vector2 a, b;
        Color c;
    };
    const Color faint{0.26f, 0.30f, 0.42f, 0.35f};
    const Color sky{0.0f, 0.73f, 1.0f, 0.22f}, sun{1.0f, 0.73f, 0.0f, 0.20f}, red{1.0f, 0.3f, 0.3f, 0.16f};
    const Line lines[] = {
        {{-20, 90}, {150, 40}, faint},  {{150, 40}, {380, 120}, faint}, {{150, 40}, {210, -20}, faint},
        {{-20, 560}, {120, 600}, sky},  {{120, 600}, {260, 520}, sky},  {{260, 520}, {380, 580}, faint},
        {{120, 600}, {90, 660}, faint}, {{40, 300}, {-20, 250}, sun},   {{330, 330}, {380, 300}, red},
    };
    for (const Line& l : lines) {
        const Vector2 d = l.b - l.a;
        const float len = d.magnitude();
        const Vector2 n{-d.y / len * 1.5f, d.x / len * 1.5f};
        const Vector2 quad[4] = {l.a + n, l.b + n, l.b - n, l.a - n};
        canvas.FillQuad(quad, l.c);
    }
    canvas.FillCircle(150, 40, 6, Color{0.26f, 0.30f, 0.42f, 0.6f});
    canvas.FillCircle(120, 600, 7, Color{0.0f, 0.73f, 1.0f, 0.45f});
    canvas.FillCircle(260, 520, 5, Color{0.0f, 0.73f, 1.0f, 0.35f});
    canvas.FillCircle(40, 300, 5, Color{1.0f, 0.73f, 0.0f, 0.35f});
    sprite = canvas.ToSprite("LobbyBackdrop");
    return sprite;
}

GameObject* FullPage(std::string name, Transform* canvas) {
    GameObject* page = UiKit::Cover(std::move(name), canvas);
    // The canvas already covers the whole screen, whatever its shape.
    UiKit::Fill(UiKit::Cover("Background", page->transform()), Color::white(), Backdrop(), true);
    return page;
}

GameObject* OverlayPage(std::string name, Transform* canvas, Vector2 panelSize, GameObject*& page) {
    page = UiKit::Cover(std::move(name), canvas);
    UiKit::Dimming(page->transform());
    UiKit::Rounded(UiKit::Node("PanelEdge", page->transform(), {0, 0}, {panelSize.x + 8, panelSize.y + 8}),
                   Theme::PanelEdge, 60);
    GameObject* panel = UiKit::Node("Panel", page->transform(), {0, 0}, panelSize);
    UiKit::Rounded(panel, Theme::Panel, 56, true);
    return panel;
}

Button* CloseButton(std::string name, Transform* parent, Vector2 at) {
    Button* button = IconButton(std::move(name), parent, at);
    Transform* face = FaceOf(button);
    Bar("Stroke1", face, {0, 0}, {60, 12}, 45.0f, Theme::TextPrimary);
    Bar("Stroke2", face, {0, 0}, {60, 12}, -45.0f, Theme::TextPrimary);
    return button;
}

Button* BackButton(std::string name, Transform* parent, Vector2 at) {
    Button* button = IconButton(std::move(name), parent, at);
    Transform* face = FaceOf(button);
    const float arm = 40.0f, d = arm * 0.5f * std::sqrt(0.5f);
    Bar("Upper", face, {-4, d}, {arm, 12}, 45.0f, Theme::TextPrimary);
    Bar("Lower", face, {-4, -d}, {arm, 12}, -45.0f, Theme::TextPrimary);
    return button;
}

Toggle* Switch(std::string name, Transform* parent, Vector2 at, std::string_view captionId) {
    GameObject* row = UiKit::Node(name + "_Row", parent, at, {760, 110});
    GameObject* caption = UiKit::LabelNode("Caption", row->transform(), {-110, 0}, {520, 100}, 50, Theme::TextPrimary,
                                           captionId, false);
    caption->GetComponent<Text>()->alignment = TextAnchor::MiddleLeft;
    GameObject* root = UiKit::Node(std::move(name), row->transform(), {380 - kSwitchSize.x * 0.5f, 0}, kSwitchSize);
    Image* off = UiKit::Fill(UiKit::Node("Track", root->transform(), {0, 0}, kSwitchSize), Color::white(),
                             SwitchSprite(false), true);
    Image* on = UiKit::Fill(UiKit::Node("On", root->transform(), {0, 0}, kSwitchSize), Color::white(), SwitchSprite(true));
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    on->SetEnabled(false);
    return toggle;
}

GameObject* CoinPill(std::string name, Transform* parent, Vector2 at) {
    GameObject* pill = UiKit::Node(std::move(name), parent, at, {300, 96});
    UiKit::Rounded(UiKit::Node("Edge", pill->transform(), {0, 0}, {306, 102}), Theme::PanelEdge, 51);
    UiKit::Rounded(UiKit::Node("Face", pill->transform(), {0, 0}, {300, 96}), Theme::Panel, 48);
    UiKit::Coin("Coin", pill->transform(), {-102, 0}, 72);
    GameObject* label = UiKit::LabelNode("StarText", pill->transform(), {38, 0}, {190, 90}, 50, Theme::Gold, {}, true);
    Text* text = label->GetComponent<Text>();
    text->alignment = TextAnchor::MiddleLeft;
    text->SetText("0");
    return pill;
}

GameObject* Title(Transform* parent, Vector2 at, float width, std::string_view stringId) {
    GameObject* title = UiKit::LabelNode("Title", parent, at, {width, 110}, 64, Theme::TextPrimary, stringId, true);
    UiKit::Rounded(UiKit::Node("Rule", parent, {at.x, at.y - 68}, {width * 0.4f, 6}), Theme::Accent, 3);
    return title;
}

}  // namespace lc::LobbyKit
