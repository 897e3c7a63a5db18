#include "platform/ui/animated_picture.h"

#include <set>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace lc {

namespace {
void ReportMissingOnce(const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) Debug::LogWarning("Animated picture not found: \"" + name + "\"");
}
}  // namespace

Image* AnimatedPicturePlayer::Target() const {
    if (Image* image = target.Get()) return image;
    return GetComponent<Image>();
}

bool AnimatedPicturePlayer::Play() {
    AnimatedPicturePtr found = AnimatedPictureAssets::Load(FileName);
    if (!found || found->frames.empty()) {
        ReportMissingOnce(FileName);
        playing_ = false;
        return false;
    }
    picture_ = std::move(found);
    frame_ = 0;
    elapsed_ = 0.0f;
    playing_ = true;
    ShowFrame();
    return true;
}

void AnimatedPicturePlayer::ShowFrame() {
    if (Image* image = Target()) image->sprite = picture_->frames[static_cast<size_t>(frame_)];
}

void AnimatedPicturePlayer::Update() {
    if (!playing_ || !picture_) return;
    const float step = picture_->frameSeconds > 0.0f ? picture_->frameSeconds : 0.1f;
    elapsed_ += Time::unscaledDeltaTime();
    const int count = static_cast<int>(picture_->frames.size());
    bool changed = false;
    while (elapsed_ >= step) {
        elapsed_ -= step;
        if (frame_ + 1 < count) {
            ++frame_;
        } else if (loop) {
            frame_ = 0;
        } else {
            playing_ = false;
            break;
        }
        changed = true;
    }
    if (changed) ShowFrame();
}

}  // namespace lc
