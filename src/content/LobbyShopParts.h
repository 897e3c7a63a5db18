#pragma once
// Parts of the lobby's character pages that only change how things look or
// where a list is turned: the carousels' focus (the character in the middle large and bright, its
// neighbours smaller and faded), the page dots under a paging list, and a shop
// slot's badges (the price, the watched advertisements, the equipped mark, the
// lock) following its character's record, and the arrows beside a list.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ShopItemPresenter;
class Slider;
class Text;
class Transform;
class UI_SmoothScrollSnap;

// On a paging list's view: every page's child "Stage" shrinks and fades with
// its distance from the middle of the view.
class CarouselFocus : public Component {
public:
    Ref<RectTransform> Content;
    float PageWidth = 340.0f;
    float SideScale = 0.72f;
    float SideAlpha = 0.5f;

protected:
    void LateUpdate() override;
};

// A row of dots, the one of the current page lit, for whichever of `Lists` is on show.
class PageDots : public Component {
public:
    std::vector<Ref<UI_SmoothScrollSnap>> Lists;
    std::vector<Ref<Image>> Dots;
    float Spacing = 36.0f;

protected:
    void LateUpdate() override;

private:
    int shownPage_ = -2, shownCount_ = -1;
};

// A button that turns a paging list one page: whichever of `Lists` is on show.
class PageStepButton : public Component {
public:
    Ref<Button> StepButton;
    std::vector<Ref<UI_SmoothScrollSnap>> Lists;
    int Step = 1;

protected:
    void Start() override;

private:
    Subscription click_;
};

// On a shop slot: its name plate, and which badge shows (price in coins,
// watched advertisements, social link, or the equipped mark once owned).
class ShopSlotLook : public Component {
public:
    Ref<ShopItemPresenter> Presenter;
    Ref<Text> Name;
    Ref<GameObject> Coin, Video, Social, Lock;

protected:
    void LateUpdate() override;

private:
    std::string shown_;  // the state last shown, so that nothing is redone every frame
};

}  // namespace lc
