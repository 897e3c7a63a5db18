#include "content/TutorialLayout.h"

#include <cmath>
#include <string>
#include <string_view>

#include "content/UiKit.h"
#include "gamedata/RightToLeftRow.h"
#include "gamedata/TextIds.h"
#include "gameplay/TutorialManager.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

// The stages open at a camera size of 7.5 on the 1920-unit-high canvas: one
// world unit is 128 canvas units, the world's origin at the canvas centre.
constexpr float kUnit = 1920.0f / 15.0f;
constexpr Vector2 W(float x, float y) { return {x * kUnit, y * kUnit}; }

constexpr Color kHighlight{1.0f, 0.80f, 0.25f, 1.0f};
constexpr Color kHand{0.97f, 0.97f, 1.0f, 1.0f};
constexpr Color kHandShade{0.0f, 0.0f, 0.0f, 0.30f};

// The canvas places of the display elements the hints point at.
constexpr Vector2 kToolMarks{0, -840};
constexpr Vector2 kBonusButton{456, 876};
constexpr Vector2 kBonusCount{470, 740};
constexpr Vector2 kChallengeHeader{-40, 685};

// Where the hint panels go: the title under the display, the others near the
// bottom, above the tool bar, or near the top, below the title. The closing
// card comes once the result panel is up: it goes under the panel, whose top
// edge the character stands on.
constexpr Vector2 kTitle{0, 640};
constexpr Vector2 kBottom{0, -650};
constexpr Vector2 kUpper{0, 520};
constexpr Vector2 kClosing{0, -790};

GameObject* Node(std::string name, Transform* parent, Vector2 at, Vector2 size = {0, 0}) {
    return UiKit::Node(std::move(name), parent, at, size);
}

// A hint panel: a dark rounded card with a coloured mark on the reading side
// and its text; in a right-to-left language the mark goes to the right.
GameObject* Panel(Transform* step, Vector2 at, Vector2 size, std::string_view textId, Color mark = Theme::Accent) {
    GameObject* panel = Node("Panel", step, at, size);
    UiKit::Rounded(Node("Edge", panel->transform(), {0, 0}, {size.x + 8, size.y + 8}), Theme::PanelEdge, 34);
    UiKit::Rounded(Node("Card", panel->transform(), {0, 0}, size), Theme::Toast, 30);
    const float markX = -size.x * 0.5f + 46.0f;
    GameObject* dot = Node("Mark", panel->transform(), {markX, 0}, {34, 34});
    UiKit::Fill(dot, mark, UiKit::ShapeSprite(Sprite::Shape::Circle));
    GameObject* label = UiKit::LabelNode("Text", panel->transform(), {34, 0}, {size.x - 120, size.y - 24}, 44,
                                         Theme::TextPrimary, textId, true);
    label->GetComponent<Text>()->minFontSize = Text::kReadableFontSize;
    auto* row = panel->AddComponent<RightToLeftRow>();
    row->Items = {dot->GetComponent<RectTransform>(), label->GetComponent<RectTransform>()};
    return panel;
}

// A blinking highlight around what a step points at: a ring, or a frame of four
// bars over a faint wash for something wide.
GameObject* Aim(Transform* step, Vector2 at, Vector2 size) {
    GameObject* aim = Node("Aim", step, at, size);
    if (size.x == size.y) {
        UiKit::Fill(aim, kHighlight, UiKit::ShapeSprite(Sprite::Shape::Ring));
        return aim;
    }
    UiKit::Fill(aim, Color{kHighlight.r, kHighlight.g, kHighlight.b, 0.07f});
    constexpr float kBar = 10.0f;
    Transform* t = aim->transform();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    UiKit::Rounded(Node("Top", t, {0, hy}, {size.x + kBar, kBar}), kHighlight, kBar * 0.5f);
    UiKit::Rounded(Node("Bottom", t, {0, -hy}, {size.x + kBar, kBar}), kHighlight, kBar * 0.5f);
    UiKit::Rounded(Node("Left", t, {-hx, 0}, {kBar, size.y + kBar}), kHighlight, kBar * 0.5f);
    UiKit::Rounded(Node("Right", t, {hx, 0}, {kBar, size.y + kBar}), kHighlight, kBar * 0.5f);
    return aim;
}

// A highlight on a part of the display's mirrored rows, which follows it to the
// other side in a right-to-left language.
GameObject* AimAtDisplay(Transform* step, Vector2 at, Vector2 size) {
    GameObject* aim = Aim(step, at, size);
    step->gameObject()->AddComponent<RightToLeftRow>()->Items = {aim->GetComponent<RectTransform>()};
    return aim;
}

// A pointing hand with its fingertip at the object's origin.
GameObject* Hand(Transform* parent, Vector2 at) {
    GameObject* hand = Node("Hand", parent, at, {10, 10});
    GameObject* art = Node("Art", hand->transform(), {0, 0}, {10, 10});
    Transform* a = art->transform();
    UiKit::Fill(Node("Touch", a, {0, 0}, {96, 96}), kHighlight, UiKit::ShapeSprite(Sprite::Shape::Ring));
    UiKit::Rounded(Node("PalmShade", a, {22, -156}, {128, 118}), kHandShade, 40);
    UiKit::Rounded(Node("FingerShade", a, {6, -66}, {50, 132}), kHandShade, 25);
    UiKit::Rounded(Node("Palm", a, {16, -150}, {128, 118}), kHand, 40);
    UiKit::Rounded(Node("Finger", a, {0, -60}, {48, 132}), kHand, 24);
    UiKit::Rounded(Node("Thumb", a, {-54, -128}, {40, 84}), kHand, 20);
    UiKit::Rounded(Node("Nail", a, {0, -14}, {30, 26}), Color{0.86f, 0.88f, 0.95f, 1.0f}, 10);
    return hand;
}

// A fingertip of the camera hints: a soft disc in a ring.
GameObject* Fingertip(std::string name, Transform* parent, Vector2 at) {
    GameObject* tip = Node(std::move(name), parent, at, {120, 120});
    UiKit::Fill(tip, kHighlight, UiKit::ShapeSprite(Sprite::Shape::Ring));
    GameObject* disc = Node("Tip", tip->transform(), {0, 0}, {84, 84});
    UiKit::Fill(disc, Color{1, 1, 1, 0.85f}, UiKit::ShapeSprite(Sprite::Shape::Circle));
    return tip;
}

GameObject* Step(Transform* hint, std::string name, Vector2 at = {0, 0}) {
    GameObject* step = Node(std::move(name), hint, at, {10, 10});
    step->SetActive(false);
    return step;
}

Transform* HintObject(const char* name, Transform* root, std::string_view titleId, Vector2 titleAt = kTitle) {
    GameObject* hint = UiKit::Cover(name, root);
    Panel(Step(hint->transform(), "Step_1")->transform(), titleAt, {760, 100}, titleId, Theme::Gold);
    hint->SetActive(false);
    return hint->transform();
}

// A panel placed in canvas units whatever its step's own place.
GameObject* PanelAt(GameObject* step, Vector2 canvasAt, Vector2 size, std::string_view textId) {
    const Vector2 p = step->GetComponent<RectTransform>()->anchoredPosition;
    return Panel(step->transform(), {canvasAt.x - p.x, canvasAt.y - p.y}, size, textId);
}

void ClosingSteps(Transform* hint, const char* playStep, const char* endStep) {
    Panel(Step(hint, playStep)->transform(), kBottom, {860, 130}, TextIds::Tuto_Common_Step_Play, Theme::Positive);
    Panel(Step(hint, endStep)->transform(), kClosing, {900, 190}, TextIds::Tuto_Common_Step_End, Theme::Gold);
}

// Stage 1: the hanging line meets the loop at (0.013, 2.5).
GameObject* BuildPutIn(Transform* root) {
    Transform* hint = HintObject("PutIn", root, TextIds::Tuto_Title_PutIn);
    GameObject* s2 = Step(hint, "Step_2");
    Panel(s2->transform(), {0, -640}, {860, 130}, TextIds::Tuto_PutIn_Step_2);
    Aim(s2->transform(), kToolMarks, {230, 230});
    GameObject* s3 = Step(hint, "Step_3", W(0.013f, 2.5f));
    Hand(s3->transform(), {0, 0});
    PanelAt(s3, {0, -260}, {640, 130}, TextIds::Tuto_PutIn_Step_3);
    GameObject* s31 = Step(hint, "Step_3_1");
    Aim(s31->transform(), W(0.013f, 2.5f), {190, 190});
    Panel(s31->transform(), {0, 120}, {760, 120}, TextIds::Tuto_PutIn_Step_3_1);
    GameObject* s41 = Step(hint, "Step_4_1");
    Aim(s41->transform(), W(0.013f, 2.5f), {210, 210});
    Panel(s41->transform(), kBottom, {940, 190}, TextIds::Tuto_PutIn_Step_4_1);
    ClosingSteps(hint, "Step_4", "Step_5");
    return hint->gameObject();
}

// Stage 2: the magenta rival nearer the crossing, at (-1.17, 1.18).
GameObject* BuildPutOut(Transform* root) {
    Transform* hint = HintObject("PutOut", root, TextIds::Tuto_Title_PutOut);
    GameObject* s2 = Step(hint, "Step_2");
    Aim(s2->transform(), W(-1.17f, 1.18f), {190, 190});
    Panel(s2->transform(), kBottom, {900, 130}, TextIds::Tuto_PutOut_Step_2);
    GameObject* s3 = Step(hint, "Step_3", W(-1.17f, 1.18f));
    Hand(s3->transform(), {0, 0});
    PanelAt(s3, kBottom, {860, 130}, TextIds::Tuto_PutOut_Step_3);
    ClosingSteps(hint, "Step_4", "Step_5");
    return hint->gameObject();
}

// Stage 3: the loop's top side right of the rival, cut across at x = 1.
GameObject* BuildCut(Transform* root) {
    Transform* hint = HintObject("Cut", root, TextIds::Tuto_Title_Cut);
    GameObject* s2 = Step(hint, "Step_2");
    Aim(s2->transform(), W(1.55f, 3.0f), {300, 110});
    Panel(s2->transform(), {0, -100}, {760, 130}, TextIds::Tuto_Cut_Step_2);
    // The hand's stroke, (-98, 234) to (2, 109) from the step, crosses the line at x = 1.
    const Vector2 cutAt = W(1.0f, 3.0f);
    GameObject* s3 = Step(hint, "Step_3", {cutAt.x + 48.0f, cutAt.y - 171.5f});
    Hand(s3->transform(), {-98, 234});
    PanelAt(s3, {0, -100}, {760, 130}, TextIds::Tuto_Cut_Step_3);
    ClosingSteps(hint, "Step_4", "Step_5");
    return hint->gameObject();
}

// Stage 4: from the player's loop, near its lower right corner, to the comb's
// spine at its lowest tooth: (-1.7, -0.8) to (1.1, -2.43).
GameObject* BuildJoin(Transform* root) {
    Transform* hint = HintObject("Join", root, TextIds::Tuto_Title_Join);
    GameObject* s2 = Step(hint, "Step_2");
    Aim(s2->transform(), W(-0.25f, -1.62f), {560, 330});
    Panel(s2->transform(), kBottom, {860, 130}, TextIds::Tuto_Join_Step_2);
    GameObject* s3 = Step(hint, "Step_3");
    // The hand moves straight down in its own space, (0, 9) to (0, -244); the
    // path is turned and stretched onto the stroke, the drawing turned back.
    const Vector2 from = W(-1.7f, -0.8f), to = W(1.1f, -2.43f);
    const Vector2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.x, -d.y) * 57.29578f;
    const float stretch = length / 253.0f;
    const float rad = angle / 57.29578f;
    const Vector2 start{-9.0f * std::sin(rad) * stretch, 9.0f * std::cos(rad) * stretch};
    GameObject* path = Node("HandPath", s3->transform(), {from.x - start.x, from.y - start.y}, {10, 10});
    path->transform()->SetLocalEulerAngles({0, 0, angle});
    path->transform()->SetLocalScale({stretch, stretch, 1});
    GameObject* hand = Hand(path->transform(), {0, 9});
    Transform* art = hand->transform()->Find("Art");
    art->SetLocalEulerAngles({0, 0, -angle});
    art->SetLocalScale({1.0f / stretch, 1.0f / stretch, 1});
    Panel(s3->transform(), kBottom, {900, 130}, TextIds::Tuto_Join_Step_3);
    ClosingSteps(hint, "Step_4", "Step_5");
    return hint->gameObject();
}

GameObject* BuildAds(Transform* root) {
    Transform* hint = HintObject("Ads", root, TextIds::Tuto_Title_Ads);
    GameObject* s2 = Step(hint, "Step_2");
    AimAtDisplay(s2->transform(), kBonusButton, {170, 170});
    Panel(s2->transform(), kUpper, {860, 120}, TextIds::Tuto_Ads_Step_2);
    GameObject* s3 = Step(hint, "Step_3");
    Aim(s3->transform(), kToolMarks, {400, 210});
    Panel(s3->transform(), kBottom, {860, 130}, TextIds::Tuto_Ads_Step_3);
    GameObject* s4 = Step(hint, "Step_4");
    AimAtDisplay(s4->transform(), kBonusCount, {190, 110});
    Panel(s4->transform(), kUpper, {900, 130}, TextIds::Tuto_Ads_Step_4);
    ClosingSteps(hint, "Step_5", "Step_6");
    return hint->gameObject();
}

GameObject* BuildCamControll(Transform* root) {
    Transform* hint = HintObject("CamControll", root, TextIds::Tuto_Title_CamControll);
    GameObject* s2 = Step(hint, "Step_2");
    Fingertip("Finger_1", s2->transform(), {-70, -50});
    Fingertip("Finger_2", s2->transform(), {70, 50});
    Panel(s2->transform(), kBottom, {860, 130}, TextIds::Tuto_Cam_Step_2);
    GameObject* s3 = Step(hint, "Step_3");
    // Two fingers side by side that move together.
    GameObject* pair = Node("Finger_1", s3->transform(), {-50, 100}, {10, 10});
    Fingertip("Left", pair->transform(), {-70, 0});
    Fingertip("Right", pair->transform(), {70, 0});
    Panel(s3->transform(), kBottom, {860, 130}, TextIds::Tuto_Cam_Step_3);
    GameObject* s4 = Step(hint, "Step_4");
    Fingertip("Finger_1", s4->transform(), {-150, -120});
    Fingertip("Finger_2", s4->transform(), {150, 120});
    Panel(s4->transform(), kBottom, {860, 130}, TextIds::Tuto_Cam_Step_4);
    GameObject* s5 = Step(hint, "Step_5");
    Aim(s5->transform(), kToolMarks, {400, 210});
    Panel(s5->transform(), kBottom, {760, 120}, TextIds::Tuto_Cam_Step_5);
    ClosingSteps(hint, "Step_6", "Step_7");
    return hint->gameObject();
}

GameObject* BuildChallenge(Transform* root) {
    // The run header sits under the gauge, where the other titles go.
    Transform* hint = HintObject("Challenge", root, TextIds::Tuto_Title_Challenge, {0, 570});
    Panel(Step(hint, "Step_2")->transform(), kBottom, {940, 160}, TextIds::Tuto_Challenge_Step_2);
    GameObject* s3 = Step(hint, "Step_3");
    AimAtDisplay(s3->transform(), kChallengeHeader, {520, 90});
    Panel(s3->transform(), {0, 420}, {940, 160}, TextIds::Tuto_Challenge_Step_3);
    Panel(Step(hint, "Step_4")->transform(), kBottom, {940, 160}, TextIds::Tuto_Challenge_Step_4);
    return hint->gameObject();
}

// Four blockers around the opening, far beyond any view of the stage, in front
// of the map, the dots and the cut blocks; on "TutoCol", where put in, put out
// and join ignore touches, or for the cut tool on the layer that forbids a cut.
GameObject* TouchArea(const char* name, TutorialOpening open, int layer = Layers::TutoCol) {
    constexpr float kFar = 60.0f;
    GameObject* area = GameObject::Create(name);
    struct Box {
        float x0, y0, x1, y1;
    };
    const Box boxes[] = {
        {-kFar, open.max.y, kFar, kFar},        // above
        {-kFar, -kFar, kFar, open.min.y},       // below
        {-kFar, open.min.y, open.min.x, open.max.y},  // left
        {open.max.x, open.min.y, kFar, open.max.y},   // right
    };
    int i = 0;
    for (const Box& b : boxes) {
        GameObject* go = GameObject::Create(std::string("Block_") + std::to_string(++i), area->transform());
        go->SetLayer(layer);
        go->transform()->SetLocalPosition({(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f, -3.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {b.x1 - b.x0, b.y1 - b.y0, 1.0f};
    }
    area->SetActive(false);
    return area;
}

}  // namespace

TutorialOpening PutInOpening() { return {{-0.7f, 1.9f}, {0.7f, 3.1f}}; }
TutorialOpening PutOutOpening() { return {{-1.75f, 0.6f}, {-0.6f, 1.75f}}; }
TutorialOpening CutOpening() { return {{0.65f, 2.2f}, {2.3f, 3.8f}}; }
TutorialOpening JoinOpening() { return {{-2.3f, -3.0f}, {1.7f, -0.45f}}; }

void BuildTutorialLayout(TutorialManager& tutorial, Transform* canvas) {
    GameObject* root = UiKit::Cover("TutorialParent", canvas);
    // Clear, yet it takes every touch meant for the display while it blocks.
    tutorial.TutorialImage = UiKit::Fill(root, Color{0, 0, 0, 0}, nullptr, true);
    Transform* r = root->transform();
    tutorial.PutIn = BuildPutIn(r);
    tutorial.PutOut = BuildPutOut(r);
    tutorial.Cut = BuildCut(r);
    tutorial.Join = BuildJoin(r);
    tutorial.Ads = BuildAds(r);
    tutorial.CamControll = BuildCamControll(r);
    tutorial.Challenge = BuildChallenge(r);
    root->SetActive(false);
    tutorial.TutorialParent = root;
    tutorial.PutIn_Col = TouchArea("PutIn_Col", PutInOpening());
    tutorial.PutOut_Col = TouchArea("PutOut_Col", PutOutOpening());
    // The cut tool asks the layer that forbids a cut where a stroke crosses a line.
    tutorial.Cut_Col = TouchArea("Cut_Col", CutOpening(), Layers::NoCut);
    tutorial.Join_Col = TouchArea("Join_Col", JoinOpening());
}

}  // namespace lc
