#pragma once
// The full-screen "video" of the local advertisement network: a countdown, then
// the reward; the close button is there from the start.

#include <functional>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Text;

class RewardedVideoOverlay : public Component {
public:
    // Builds the overlay on its own canvas above everything else.
    static RewardedVideoOverlay* Open(float seconds, std::function<void()> onClosed, std::function<void()> onRewarded);

    float Remaining() const { return remaining_; }
    // The player leaves the video: the reward first when it ran to the end.
    void Close();

protected:
    void Update() override;

private:
    void Build();
    float remaining_ = 0.0f;
    bool bClosed_ = false;
    std::function<void()> onClosed_, onRewarded_;
    Ref<Text> countdown_;
    Subscription closeClick_;
};

}  // namespace lc
