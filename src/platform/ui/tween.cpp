#include "platform/ui/tween.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * Mathf::PI);
        case Ease::OutBack: {
            const float s = 1.70158f, u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

void Tween::Start() {
    if (autoPlay && !everStarted_) Restart();
}

void Tween::Restart() {
    if (killed_) return;
    everStarted_ = true;
    pos_ = 0;
    loopsDone_ = 0;
    yoyoReturn_ = false;
    delayLeft_ = delay;
    backwards_ = false;
    playing_ = true;
    Apply();
}

void Tween::PlayForward() {
    if (killed_) return;
    if (!everStarted_) {
        Restart();
        return;
    }
    backwards_ = false;
    playing_ = pos_ < duration || loops < 0;
}

void Tween::PlayBackwards() {
    if (killed_) return;
    everStarted_ = true;
    backwards_ = true;
    delayLeft_ = 0;
    playing_ = pos_ > 0;
}

void Tween::Rewind() {
    if (killed_) return;
    pos_ = 0;
    loopsDone_ = 0;
    yoyoReturn_ = false;
    playing_ = false;
    Apply();
}

void Tween::Complete() {
    if (killed_) return;
    pos_ = duration;
    yoyoReturn_ = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    playing_ = false;
    Apply();
    if (onComplete) onComplete();
    if (autoKill) killed_ = true;
}

void Tween::Update() {
    if (!playing_) return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (backwards_) StepBackward(dt);
    else StepForward(dt);
}

void Tween::StepForward(float dt) {
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    pos_ += dt;
    while (pos_ >= duration) {
        const bool more = loops < 0 || loopsDone_ + 1 < loops;
        if (!more || duration <= 0) {
            ++loopsDone_;
            pos_ = duration;
            playing_ = false;
            Apply();
            if (onComplete) onComplete();
            if (autoKill) killed_ = true;
            return;
        }
        ++loopsDone_;
        pos_ -= duration;
        if (loopType == LoopType::Yoyo) yoyoReturn_ = !yoyoReturn_;
    }
    Apply();
}

void Tween::StepBackward(float dt) {
    pos_ -= dt;
    if (pos_ <= 0) {
        pos_ = 0;
        playing_ = false;
    }
    Apply();
}

void Tween::Apply() {
    float t = duration > 0 ? pos_ / duration : 1.0f;
    if (yoyoReturn_) t = 1.0f - t;
    const Vector3 v = Vector3::LerpUnclamped(from, to, EaseValue(ease, t));
    Transform* tr = transform();
    switch (property) {
        case Property::AnchorPos:
            if (RectTransform* rt = GetComponent<RectTransform>()) rt->anchoredPosition = {v.x, v.y};
            else tr->SetLocalPosition({v.x, v.y, tr->localPosition().z});
            break;
        case Property::LocalMove: tr->SetLocalPosition(v); break;
        case Property::Scale: tr->SetLocalScale(v); break;
        case Property::Fade:
            if (CanvasGroup* g = GetComponent<CanvasGroup>()) g->alpha = v.x;
            else if (Image* img = GetComponent<Image>()) img->color.a = v.x;
            else if (Text* text = GetComponent<Text>()) text->color.a = v.x;
            break;
    }
}

namespace {
template <typename Fn>
int ForEachWithId(std::string_view id, Fn fn) {
    int n = 0;
    for (Tween* t : GameObject::FindObjectsOfType<Tween>(true))
        if (t->id == id) {
            fn(t);
            ++n;
        }
    return n;
}
}  // namespace

int Tween::RestartAll(std::string_view id) { return ForEachWithId(id, [](Tween* t) { t->Restart(); }); }
int Tween::PlayBackwardsAll(std::string_view id) { return ForEachWithId(id, [](Tween* t) { t->PlayBackwards(); }); }
int Tween::KillAll(std::string_view id) { return ForEachWithId(id, [](Tween* t) { t->Kill(); }); }

}  // namespace lc
