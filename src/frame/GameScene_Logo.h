#pragma once
// The logo screen, shown once on the first frame under a white cover. Leaving
// it destroys the logo display, which is never shown again.

#include "frame/GameScene.h"
#include "platform/object.h"

namespace lc {

class GameObject;
class Image;

class GameScene_Logo : public GameScene {
public:
    Ref<Image> LogoImage;
    Ref<Image> LogoBack;
    Ref<GameObject> LogoUI;  // holds the logo display

    void Clear() override;
};

}  // namespace lc
