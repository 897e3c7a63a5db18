#pragma once
// Animated pictures (the promotion banner's "gif"): a few frames shown one after
// the other on an Image. Pictures are found by file name in a registry that the
// content layer fills (procedural frames) or that loaders serve on request.

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/object.h"

namespace lc {

class Image;

struct AnimatedPicture {
    std::string name;
    std::vector<SpritePtr> frames;
    float frameSeconds = 0.1f;  // how long each frame shows
};
using AnimatedPicturePtr = std::shared_ptr<AnimatedPicture>;
using AnimatedPictureAssets = AssetRegistry<AnimatedPicture>;

class AnimatedPicturePlayer : public Component {
public:
    std::string FileName;  // "Promo_Enigma.gif"
    bool loop = true;
    // Where the frames show; the object's own Image when unset.
    Ref<Image> target;

    // Loads FileName and shows its first frame. False (logged once per name) when
    // no picture has that name: the image then keeps what it showed.
    bool Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int frameIndex() const { return frame_; }
    const AnimatedPicturePtr& picture() const { return picture_; }

protected:
    // Unscaled time: a paused game keeps its banners moving.
    void Update() override;

private:
    void ShowFrame();
    Image* Target() const;
    AnimatedPicturePtr picture_;
    float elapsed_ = 0.0f;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace lc
