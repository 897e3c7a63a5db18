// The logo: the Lineclaim wordmark over a small emblem, a few lines of a stage
// with two of them claimed by coloured dots, on the game's dark backdrop.

#include <cmath>

#include "content/BaseScene.h"
#include "content/PixelCanvas.h"
#include "content/UiKit.h"
#include "frame/GameScene_Logo.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

constexpr int kEmblemPixels = 256;
constexpr Color kBackdrop{0.055f, 0.066f, 0.102f, 1.0f};
constexpr Color kTile{0.110f, 0.129f, 0.188f, 1.0f};
constexpr Color kOpenLine{0.42f, 0.44f, 0.50f, 1.0f};

// A stroke of `width` from a to b with round ends.
void Stroke(PixelCanvas& c, Vector2 a, Vector2 b, float width, Color colour) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) return;
    const Vector2 n{-d.y / length * width * 0.5f, d.x / length * width * 0.5f};
    const Vector2 quad[4] = {a + n, b + n, b - n, a - n};
    c.FillQuad(quad, colour);
    c.FillCircle(a.x, a.y, width * 0.5f, colour);
    c.FillCircle(b.x, b.y, width * 0.5f, colour);
}

// The first frame shows nothing but the white cover the logo fades in from
// (opaque until the fade starts), so the logo under it is put on show at that
// frame's end: the window's first picture waits neither for the wordmark's
// font nor for the logo's pictures, and the frames after it, still all but
// white, take them on.
class ShowAfterFirstFrame : public Component {
protected:
    void Start() override { StartCoroutine(Show()); }

private:
    Routine Show() {
        co_await WaitForEndOfFrame();
        for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);
    }
};

SpritePtr DrawEmblem() {
    PixelCanvas c(kEmblemPixels, kEmblemPixels);
    c.FillRect(8, 8, 240, 240, kTile, 56);
    const float w = 14.0f;
    // The open network: a line along the top, a loop hanging from it, a spur down the side.
    Stroke(c, {40, 88}, {216, 88}, w, kOpenLine);
    Stroke(c, {176, 40}, {176, 212}, w, kOpenLine);
    c.FillRing(96, 138, 50 + w * 0.5f, w, kOpenLine);
    // What the player's dot has claimed (the loop and most of the top), and the opponent's.
    Stroke(c, {40, 88}, {176, 88}, w, Theme::Gold);
    c.FillRing(96, 138, 50 + w * 0.5f, w, Theme::Gold);
    Stroke(c, {176, 120}, {176, 212}, w, Theme::Coral);
    // The two dots, and the joints they race towards.
    c.FillCircle(96, 88, 10, Theme::TextPrimary);
    c.FillCircle(176, 88, 10, Theme::TextPrimary);
    c.FillCircle(96, 188, 17, Theme::Gold);
    c.FillCircle(176, 150, 17, Theme::Coral);
    return c.ToSprite("LogoEmblem");
}

}  // namespace

void BuildLogoDisplay(GameScene_Logo& logo, Transform* parent) {
    GameObject* ui = GameObject::Create("LogoUI", parent);
    ui->AddComponent<RectTransform>();
    ui->AddComponent<Canvas>();
    logo.LogoUI = ui;

    GameObject* back = UiKit::Cover("LogoBack", ui->transform());
    logo.LogoBack = UiKit::Fill(back, kBackdrop);

    GameObject* emblem = UiKit::Node("LogoImage", ui->transform(), {0, 170}, {300, 300});
    logo.LogoImage = UiKit::Fill(emblem, Color::white(), DrawEmblem());

    GameObject* word = UiKit::LabelNode("Wordmark", ui->transform(), {0, -90}, {900, 180}, 128, Theme::TextPrimary,
                                        {}, true);
    word->GetComponent<Text>()->SetText("Lineclaim");
    GameObject* rule = UiKit::Node("Underline", ui->transform(), {0, -200}, {220, 10});
    UiKit::Rounded(rule, Theme::Accent, 5);

    for (int i = 0; i < ui->transform()->childCount(); ++i) ui->transform()->GetChild(i)->gameObject()->SetActive(false);
    ui->AddComponent<ShowAfterFirstFrame>();
}

}  // namespace lc
