#include "platform/ui/animator.h"

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"

namespace lc {
namespace {
// Starts fast and settles gently, as UI pop-ups do.
float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
}  // namespace

AnimatorClip AnimatorClip::Open(float duration) {
    return AnimatorClip{"open", duration, {0.8f, 0.8f, 1}, {1, 1, 1}, 0.0f, 1.0f};
}

AnimatorClip AnimatorClip::Close(float duration) {
    return AnimatorClip{"close", duration, {1, 1, 1}, {0.8f, 0.8f, 1}, 1.0f, 0.0f};
}

void Animator::BindBool(std::string parameter, AnimatorClip clip) {
    bools_.try_emplace(parameter, false);
    clips_[std::move(parameter)] = std::move(clip);
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) it = bools_.emplace(std::string(name), false).first;
    const bool rising = value && !it->second;
    it->second = value;
    if (!rising) return;
    if (auto c = clips_.find(name); c != clips_.end()) Play(c->second);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::HasParameter(std::string_view name) const { return bools_.find(name) != bools_.end(); }

void Animator::Play(const AnimatorClip& clip) {
    clip_ = clip;
    state_ = clip.state;
    elapsed_ = 0;
    playing_ = true;
    closeFinished_ = false;
    Apply(0);
}

void Animator::Apply(float t) {
    const float e = EaseOutCubic(Mathf::Clamp01(t));
    transform()->SetLocalScale(Vector3::LerpUnclamped(clip_.fromScale, clip_.toScale, e));
    if (clip_.fromAlpha == 1.0f && clip_.toAlpha == 1.0f && !GetComponent<CanvasGroup>()) return;
    CanvasGroup* g = GetComponent<CanvasGroup>();
    if (!g) g = gameObject()->AddComponent<CanvasGroup>();
    g->alpha = Mathf::Lerp(clip_.fromAlpha, clip_.toAlpha, e);
}

void Animator::Update() {
    if (!playing_) return;
    elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = clip_.duration > 0 ? elapsed_ / clip_.duration : 1.0f;
    Apply(t);
    if (t < 1.0f) return;
    playing_ = false;
    if (state_ == "close") closeFinished_ = true;
    onStateFinished.OnNext(state_);
}

}  // namespace lc
