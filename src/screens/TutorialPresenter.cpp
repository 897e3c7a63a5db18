#include "screens/TutorialPresenter.h"

#include <string>

#include "frame/ResourceManager.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/RightToLeftRow.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"
#include "screens/PopupManager.h"

namespace lc {

void TutorialPresenter::Awake() {
    if (lc::Button* close = Close.Get())
        closeClick_ = close->onClick.Subscribe(
            [](const Unit&) { PopupManager::Instance()->ButtonDown(eButton::TutorialView, eButtonActingType::PopUpClose); });
}

std::string_view TutorialPresenter::DescriptionId(eTutorialType TutorialType) {
    switch (TutorialType) {
        case eTutorialType::PutIn: return TextIds::Tuto_Desc_PutIn;
        case eTutorialType::PutOut: return TextIds::Tuto_Desc_PutOut;
        case eTutorialType::Cut: return TextIds::Tuto_Desc_Cut;
        case eTutorialType::Join: return TextIds::Tuto_Desc_Join;
        case eTutorialType::Ads: return TextIds::Tuto_Desc_Ads;
        case eTutorialType::CamControll: return TextIds::Tuto_Desc_CamControll;
        case eTutorialType::Challenge: return TextIds::Tuto_Desc_Challenge;
        default: return {};
    }
}

std::string_view TutorialPresenter::ScreenshotFolder(eTutorialType TutorialType) {
    switch (TutorialType) {
        case eTutorialType::PutIn: return "UI/Tutorial_Screenshot/PutIn/";
        case eTutorialType::PutOut: return "UI/Tutorial_Screenshot/PutOut/";
        case eTutorialType::Cut: return "UI/Tutorial_Screenshot/Cut/";
        case eTutorialType::Join: return "UI/Tutorial_Screenshot/Join/";
        case eTutorialType::Ads: return "UI/Tutorial_Screenshot/Ads/";
        case eTutorialType::CamControll: return "UI/Tutorial_Screenshot/CamControll/";
        case eTutorialType::Challenge: return "UI/Tutorial_Screenshot/Challenge/";
        default: return {};
    }
}

int TutorialPresenter::ScreenshotCount(eTutorialType TutorialType) {
    switch (TutorialType) {
        case eTutorialType::PutIn: return 4;
        case eTutorialType::PutOut:
        case eTutorialType::Cut:
        case eTutorialType::Join: return 2;
        case eTutorialType::Ads:
        case eTutorialType::CamControll: return 3;
        case eTutorialType::Challenge: return 1;
        default: return 0;
    }
}

void TutorialPresenter::Init(eTutorialType TutorialType, std::string_view stringId) {
    const GameTextManager& texts = GameTextManager::Instance();
    if (Text* title = Title.Get()) title->SetText(texts.GetText(stringId));
    if (Text* description = Description.Get()) description->SetText(texts.GetText(DescriptionId(TutorialType)));
    GameObject* body = Body.Get();
    Transform* content = body ? body->transform()->Find("Content") : nullptr;
    const int count = ScreenshotCount(TutorialType);
    if (!content || count == 0) return;
    // The pictures are portrait frames of the game, as many as fit side by side.
    const RectTransform* area = content->gameObject()->GetComponent<RectTransform>();
    const Vector2 room = area ? area->sizeDelta : Vector2{760, 480};
    const float spacing = 20.0f;
    float width = (room.x - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
    float height = width * 16.0f / 9.0f;
    if (height > room.y) {
        height = room.y;
        width = height * 9.0f / 16.0f;
    }
    ResourceManager* resources = ResourceManager::Instance();
    // In a right-to-left language the steps read from the right.
    const bool bRightToLeft = RightToLeftRow::IsRightToLeft(texts._language);
    for (int i = 1; i <= count; ++i) {
        GameObject* slot = resources->GetGameObject("UI/Tuto_Slot_Horizontal", content);
        if (!slot) return;
        if (bRightToLeft) slot->transform()->SetAsFirstSibling();
        slot->transform()->SetLocalScale({1, 1, 1});
        slot->transform()->SetLocalPosition({0, 0, 0});
        if (auto* rect = slot->GetComponent<RectTransform>()) rect->sizeDelta = {width, height};
        Image* image = slot->GetComponentInChildren<Image>(true);
        if (Transform* picture = slot->transform()->Find("Image")) image = picture->gameObject()->GetComponent<Image>();
        if (!image) continue;
        // A build without its screenshots shows the empty frames.
        image->sprite = resources->GetSprite(std::string(ScreenshotFolder(TutorialType)) + "Step_" + std::to_string(i));
        image->SetEnabled(image->sprite != nullptr);
    }
}

}  // namespace lc
