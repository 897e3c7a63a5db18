// "UI/Common/StoreNotice": the canvas the device store's notices show on, above
// every screen and below the waiting indicator, with the "progress is not being
// saved" mark in the upper part of the screen (hidden until the store says so).

#include "content/PopupPrefabs.h"
#include "content/UiKit.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/StoreNotice.h"

namespace lc {
namespace {

GameObject* BuildStoreNotice() {
    GameObject* root = GameObject::Create("StoreNotice");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 4900;
    // Below the score bar and above the map; touches go through it.
    GameObject* mark = UiKit::Node("NotSaving", root->transform(), {0, 640}, {760, 76});
    UiKit::Rounded(mark, Color{Theme::Coral.r, Theme::Coral.g, Theme::Coral.b, 0.92f}, 34);
    UiKit::LabelNode("Text", mark->transform(), {0, 0}, {720, 76}, 36, Theme::TextOnGold, TextIds::UI_StoreNotSaving,
                     true);
    mark->SetActive(false);
    auto* notice = root->AddComponent<StoreNotice>();
    notice->NotSavingMark = mark;
    notice->PopupParent = root->transform();
    return root;
}

}  // namespace

void RegisterStoreNotice() { Resources::RegisterPrefab(StoreNotice::kResource, BuildStoreNotice); }

}  // namespace lc
