/*
 * Keeps the look of the character lists in step with state held elsewhere. Three of the parts poll
 * in LateUpdate: one reads the content's scroll offset, one the visible list's page, one a
 * character's record, and the last two redraw only on a change. The arrow button instead waits for
 * a click and then steps whichever list is active.
 */
#include "content/LobbyShopParts.h"

#include <algorithm>
#include <cmath>

#include "gamedata/CharacterInfo.h"
#include "gamedata/GameInfo.h"
#include "gamedata/LocalizedText.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui_text.h"
#include "screens/ShopItemPresenter.h"
#include "screens/ui/UI_SmoothScrollSnap.h"

namespace lc {

namespace {

constexpr Color kDotOff{0.30f, 0.34f, 0.45f, 1.0f};
constexpr Color kDotOn{0.93f, 0.95f, 0.98f, 1.0f};

// Skips an empty reference, and calls SetActive only when the state really changes.
void Show(const Ref<GameObject>& go, bool bShow) {
    if (GameObject* g = go.Get(); g && g->activeSelf() != bShow) g->SetActive(bShow);
}

}  // namespace

// With pages 340 wide and the content at -170, pages 0 and 1 are both half a page away, so each
// gets scale 0.86 and alpha 0.75 at the default side values.
void CarouselFocus::LateUpdate() {
    const RectTransform* content = Content.Get();
    if (!content || PageWidth <= 0.0f) return;
    const Transform* pages = content->transform();
    // The content sits at minus the page's offset when that page is centred.
    const float x0 = content->anchoredPosition.x;
    for (int i = 0; i < pages->childCount(); ++i) {
        Transform* stage = pages->GetChild(i)->Find("Stage");
        if (!stage) continue;
        // Clamped to one page, so pages further out stay at SideScale and SideAlpha instead of
        // shrinking on.
        const float away = std::min(1.0f, std::fabs(x0 + static_cast<float>(i) * PageWidth) / PageWidth);
        const float scale = 1.0f + (SideScale - 1.0f) * away;
        stage->SetLocalScale({scale, scale, 1.0f});
        if (auto* fade = stage->gameObject()->GetComponent<CanvasGroup>()) fade->alpha = 1.0f + (SideAlpha - 1.0f) * away;
    }
}

void PageStepButton::Start() {
    Button* button = StepButton.Get();
    if (!button) return;
    // The active list is looked up at each click, so a change of tab needs no new subscription.
    click_ = button->onClick.Subscribe([this](const Unit&) {
        for (const Ref<UI_SmoothScrollSnap>& list : Lists)
            if (UI_SmoothScrollSnap* l = list.Get(); l && l->gameObject()->activeInHierarchy()) l->StepPage(Step);
    });
}

void PageDots::LateUpdate() {
    const UI_SmoothScrollSnap* list = nullptr;
    for (const Ref<UI_SmoothScrollSnap>& l : Lists)
        if (l && l->gameObject()->activeInHierarchy()) list = l.Get();
    // Page -1 and count 0 stand for no active list, which turns every dot off. The starting values
    // of the shown fields match neither, so the first pass always draws.
    const int page = list ? list->CurrentPage : -1;
    const int count = list ? list->PageCount() : 0;
    if (page == shownPage_ && count == shownCount_) return;
    shownPage_ = page;
    shownCount_ = count;
    // The dots in use sit centred in the row.
    for (size_t i = 0; i < Dots.size(); ++i)
        if (Image* dot = Dots[i].Get()) {
            const int n = static_cast<int>(i);
            dot->gameObject()->SetActive(n < count);
            dot->color = n == page ? kDotOn : kDotOff;
            // Three pages at a spacing of 36 put the dots at -36, 0 and 36.
            if (auto* rect = dot->gameObject()->GetComponent<RectTransform>())
                rect->anchoredPosition.x = (static_cast<float>(n) - static_cast<float>(count - 1) * 0.5f) * Spacing;
        }
}

void ShopSlotLook::LateUpdate() {
    const ShopItemPresenter* presenter = Presenter.Get();
    const CharacterInfo* record = presenter ? presenter->Character() : nullptr;
    // Without a record the slot stays as it is and is tried again next frame.
    if (!record) return;
    // Only advertisement offers follow the watched count; for the rest it stays 0, so a new count
    // does not redraw them.
    const int watched = record->ItemBuyType == eItemBuyType::Ads ? GameInfo::Instance().GetSaveAdsShowCnt() : 0;
    // An unowned character with two views watched ends in "-2", an owned and equipped coin
    // character in "+E0". Anything new that the badges depend on has to enter this key, or its
    // changes will not show.
    const std::string state = record->Name + (record->bGet ? "+" : "-") + (record->bEquip ? "E" : "") + std::to_string(watched);
    if (state == shown_) return;
    shown_ = state;
    if (Text* name = Name.Get())
        if (auto* localized = name->gameObject()->GetComponent<LocalizedText>(); localized && localized->stringId != record->Name)
            localized->SetText(record->Name);
    const bool bOffer = !record->bGet;
    Show(Coin, bOffer && record->ItemBuyType == eItemBuyType::Coin);
    Show(Video, bOffer && record->ItemBuyType == eItemBuyType::Ads);
    Show(Social, bOffer && record->ItemBuyType == eItemBuyType::Facebook);
    Show(Lock, bOffer);
    Show(presenter->EquipObject, record->bGet && record->bEquip);
    Show(presenter->PriceState, bOffer);
    if (Text* price = presenter->PriceText.Get()) {
        if (record->ItemBuyType == eItemBuyType::Ads)
            price->SetText(std::to_string(watched) + "/" + std::to_string(record->PriceValue));
        else if (record->ItemBuyType == eItemBuyType::Coin)
            price->SetText(std::to_string(record->PriceValue));
        else
            price->SetText("");
    }
    if (Slider* slider = presenter->AdsSlider.Get()) {
        slider->gameObject()->SetActive(bOffer && record->ItemBuyType == eItemBuyType::Ads);
        // A price of zero would divide by zero, so it gives an empty bar; 2 views of 5 give 0.4.
        slider->SetValueWithoutNotify(record->PriceValue > 0 ? static_cast<float>(watched) / static_cast<float>(record->PriceValue) : 0.0f);
    }
}

}  // namespace lc
