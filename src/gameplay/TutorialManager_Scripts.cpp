// The seven hint scripts: the tool scripts, the bonus, the camera and the
// challenge script, step by step with their waits.

#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace lc {

namespace {

constexpr float kBlink = 0.3f;
// Canvas width over height of the 9:16 portrait the layouts are made for.
constexpr float kLayoutAspect = 0.5625f;

GameObject* Child(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

// The first descendant of that name, depth first (a hand may sit on a path node).
GameObject* Descendant(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    const Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name) return child;
        if (GameObject* deeper = Descendant(child, name)) return deeper;
    }
    return nullptr;
}

// A touch or a mouse press began in this frame; Return and Space (a pad's A)
// move a keyboard player on alike.
bool PressBegan() {
    if (Input::GetMouseButtonDown(0)) return true;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) return true;
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

bool GameEnded() {
    const GameManager* manager = GameManager::Instance();
    return !manager || manager->IsGameEnd();
}

float CameraSize() {
    const GameManager* manager = GameManager::Instance();
    const Camera* cam = manager ? manager->GameCamera.Get() : nullptr;
    return cam ? cam->orthographicSize : 0.0f;
}

bool BonusButtonUsable() {
    const GameUIManager* hud = GameUIManager::Instance();
    const Button* button = hud ? hud->AdBonusButton.Get() : nullptr;
    return button && button->interactable;
}

}  // namespace

Routine TutorialManager::WaitTapOr(float seconds, bool bTapShortens) {
    const float start = Time::time();
    const int64_t frame = Time::frameCount();
    co_await WaitUntil([=] {
        if (Time::time() - start >= seconds) return true;
        // The press that ended the previous wait does not end this one too.
        return bTapShortens && Time::frameCount() > frame && PressBegan();
    });
}

void TutorialManager::Blink(GameObject* hint, std::string_view Step, int Cnt) {
    if (GameObject* aim = Round(hint, Step)) StartCoroutine(BlinkObj(Ref<GameObject>(aim), kBlink, Cnt));
}

void TutorialManager::Animate(GameObject* hint, std::string_view Step, std::string_view child, Vector3 from,
                              Vector3 to) {
    if (GameObject* go = Descendant(Child(hint, Step), child))
        StartCoroutine(MoveObject(Ref<GameObject>(go), from, to, 3));
}

void TutorialManager::PlaceForNarrowScreen(eTutorialType type, GameObject* hint) {
    float fx = 0.0f, fy = 0.0f;
    switch (type) {
        case eTutorialType::PutIn: fx = -0.5f, fy = 0.2f; break;
        case eTutorialType::PutOut: fx = 0.45f, fy = 0.12f; break;
        case eTutorialType::Cut: fx = -0.45f, fy = 0.12f; break;
        default: return;
    }
    GameObject* step = Child(hint, "Step_3");
    if (!step) return;
    // The layout's own place is where the step goes on a 9:16 screen; every
    // placing starts from there, so a retry never adds the shift twice.
    RectTransform* rect = step->GetComponent<RectTransform>();
    const Vector3 now = rect ? Vector3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f}
                             : step->transform()->localPosition();
    const Vector3 base = layoutPlaces_.try_emplace(static_cast<int>(type), now).first->second;
    auto place = [&](Vector3 at) {
        if (rect) rect->anchoredPosition = {at.x, at.y};
        else step->transform()->SetLocalPosition(at);
    };
    // Put in and put out measure the canvas, cut the screen in pixels.
    Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (type != eTutorialType::Cut)
        if (const Canvas* canvas = step->GetComponentInParent<Canvas>()) size = canvas->size();
    const float narrow = size.y > 0.0f ? kLayoutAspect - size.x / size.y : 0.0f;
    if (narrow <= 0.0f) {
        place(base);
        return;
    }
    place({base.x + size.x * narrow * fx, base.y + size.y * narrow * fy, base.z});
}

Routine TutorialManager::ReservedGoalShow(eTutorialType type) {
    bTutoEnd = false;
    GameObject* hint = HintObject(type);
    ClearAllStep(hint);
    co_await WaitTapOr(FirstWait);
    SetActive(hint, "Step_1", true);
    co_await WaitTapOr(1.5f);
    switch (type) {
        case eTutorialType::PutIn:
        case eTutorialType::PutOut:
        case eTutorialType::Cut:
        case eTutorialType::Join: co_await ToolScript(type, hint); break;
        case eTutorialType::Ads: co_await AdsScript(hint); break;
        case eTutorialType::CamControll: co_await CameraScript(hint); break;
        case eTutorialType::Challenge: co_await ChallengeScript(hint); break;
        default: break;
    }
    bTutoEnd = true;
    SetOverlayBlocks(false);
}

Routine TutorialManager::ToolScript(eTutorialType type, GameObject* hint) {
    // The put-in tutorial is a new player's first stage: its marked steps stay
    // up for their whole time, whatever is tapped.
    const bool bTaps = type != eTutorialType::PutIn;
    const bool bStroke = type == eTutorialType::Cut || type == eTutorialType::Join;
    SetActive(hint, "Step_2", true);
    Blink(hint, "Step_2", 3);
    co_await WaitTapOr(3.0f, bTaps);
    SetActive(hint, "Step_2", false);
    co_await WaitTapOr(0.8f, bTaps);

    SetActive(hint, "Step_3", true);
    PlaceForNarrowScreen(type, hint);
    if (type == eTutorialType::Cut) Animate(hint, "Step_3", "Hand", {-98, 234, 0}, {2, 109, 0});
    if (type == eTutorialType::Join) Animate(hint, "Step_3", "Hand", {0, 9, 0}, {0, -244, 0});
    ActingAble.SetValue(true);
    GameObject* hand = Descendant(Child(hint, "Step_3"), "Hand");
    if (bStroke) {
        co_await WaitUntil([this] { return !FirstToolActive() || Acting::IsTouchDown(); });
        if (hand) hand->SetActive(false);
    }
    co_await WaitUntil([this] { return !AnyToolActive(); });

    SetActive(hint, "Step_3", false);
    if (type == eTutorialType::PutIn) {
        co_await WaitForSeconds(0.5f);
        SetActive(hint, "Step_3_1", true);
        Blink(hint, "Step_3_1", 3);
        co_await WaitTapOr(3.0f, bTaps);
        SetActive(hint, "Step_3_1", false);
    }
    SetActive(hint, "Step_1", false);
    SetActive(hint, "Step_2", false);
    if (hand) hand->SetActive(true);
    co_await WaitForSeconds(0.5f);
    SetActive(hint, "Step_4", true);
    co_await WaitTapOr(2.0f, bTaps);
    SetActive(hint, "Step_4", false);
    co_await WaitForSeconds(0.3f);

    HoldPlay(false);
    if (type == eTutorialType::PutIn) {
        co_await WaitForSeconds(1.4f);
        if (GameManager* manager = GameManager::Instance()) manager->PauseMovePointList();
        co_await WaitForSeconds(0.3f);
        SetActive(hint, "Step_4_1", true);
        Blink(hint, "Step_4_1", 3);
        co_await WaitTapOr(4.0f, bTaps);
        SetActive(hint, "Step_4_1", false);
        co_await WaitForSeconds(0.3f);
        if (GameManager* manager = GameManager::Instance()) manager->ResumeMovePointList();
    }
    co_await ClosingStep(hint, "Step_5");
}

Routine TutorialManager::AdsScript(GameObject* hint) {
    SetActive(hint, "Step_2", true);
    Blink(hint, "Step_2", 4);
    SetOverlayBlocks(false);  // the bonus button under the overlay must take the press
    co_await WaitWhile(BonusButtonUsable);

    SetOverlayBlocks(true);
    SetActive(hint, "Step_2", false);
    co_await WaitTapOr(0.8f);
    SetActive(hint, "Step_3", true);
    Blink(hint, "Step_3", 3);
    co_await WaitTapOr(3.3f);
    SetActive(hint, "Step_3", false);
    co_await WaitTapOr(0.8f);
    SetActive(hint, "Step_4", true);
    co_await WaitTapOr(3.0f);
    SetActive(hint, "Step_4", false);

    ActingAble.SetValue(true);
    co_await WaitUntil([this] { return !AnyToolActive(); });
    SetActive(hint, "Step_1", false);
    co_await WaitForSeconds(0.5f);
    SetActive(hint, "Step_5", true);
    co_await WaitTapOr(2.0f);
    SetActive(hint, "Step_5", false);
    co_await WaitForSeconds(0.3f);

    HoldPlay(false);
    co_await ClosingStep(hint, "Step_6");
}

Routine TutorialManager::CameraScript(GameObject* hint) {
    auto twoFingers = [] { return Input::touchCount() >= 2; };
    SetActive(hint, "Step_2", true);
    Animate(hint, "Step_2", "Finger_1", {-70, -50, 0}, {-150, -120, 0});
    Animate(hint, "Step_2", "Finger_2", {70, 50, 0}, {150, 120, 0});
    co_await WaitUntil(twoFingers);
    co_await WaitUntil([] { return CameraSize() <= 6.5f && Input::touchCount() == 0; });

    SetActive(hint, "Step_2", false);
    co_await WaitForSeconds(0.3f);
    SetActive(hint, "Step_3", true);
    Animate(hint, "Step_3", "Finger_1", {-50, 100, 0}, {50, -100, 0});
    co_await WaitUntil(twoFingers);
    co_await WaitUntil([] { return Input::touchCount() == 0; });

    SetActive(hint, "Step_3", false);
    co_await WaitForSeconds(0.3f);
    SetActive(hint, "Step_4", true);
    Animate(hint, "Step_4", "Finger_1", {-150, -120, 0}, {-70, -50, 0});
    Animate(hint, "Step_4", "Finger_2", {150, 120, 0}, {70, 50, 0});
    co_await WaitUntil(twoFingers);
    co_await WaitUntil([] {
        const GameManager* manager = GameManager::Instance();
        const float origin = manager ? manager->CamZoomOrigin : CameraSize();
        return Mathf::Abs(CameraSize() - origin) <= 2.0f && Input::touchCount() == 0;
    });

    SetActive(hint, "Step_4", false);
    SetActive(hint, "Step_5", true);
    ActingAble.SetValue(true);
    co_await WaitTapOr(2.0f);
    SetActive(hint, "Step_5", false);
    co_await WaitUntil([this] { return !FirstToolActive(); });
    co_await WaitTapOr(1.0f);

    SetActive(hint, "Step_1", false);
    SetActive(hint, "Step_6", true);
    co_await WaitTapOr(2.0f);
    SetActive(hint, "Step_6", false);
    co_await WaitForSeconds(0.3f);
    HoldPlay(false);
    co_await ClosingStep(hint, "Step_7");
}

Routine TutorialManager::ChallengeScript(GameObject* hint) {
    SetActive(hint, "Step_2", true);
    co_await WaitTapOr(2.0f);
    SetActive(hint, "Step_2", false);
    co_await WaitForSeconds(0.3f);
    SetActive(hint, "Step_3", true);
    Blink(hint, "Step_3", 3);
    co_await WaitTapOr(3.3f);
    SetActive(hint, "Step_3", false);
    co_await WaitForSeconds(0.3f);
    SetActive(hint, "Step_4", true);
    co_await WaitTapOr(2.0f);

    ClearAllStep(hint);
    ActingAble.SetValue(true);
    HoldPlay(false);
    if (GameUIManager* hud = GameUIManager::Instance()) hud->ChallengeTutorialEnd();
}

Routine TutorialManager::ClosingStep(GameObject* hint, std::string_view Step) {
    co_await WaitUntil(GameEnded);
    co_await WaitForSeconds(EndWait);
    if (GameObject* root = TutorialParent.Get()) root->transform()->SetAsLastSibling();
    SetActive(hint, Step, true);
}

}  // namespace lc
