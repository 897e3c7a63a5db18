// The lobby's tutorial list: each entry opens the tutorial pop-up with one
// picture per screenshot of its tutorial, each the resource its folder and
// place name, first on the left (on the right in Arabic).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "screens/PopupManager.h"

namespace lc::test {
namespace {

class TutorialPopupTest : public LobbyTest {};

TEST_F(TutorialPopupTest, EachEntryShowsItsTutorialsScreenshotsInOrder) {
    struct Case {
        const char* type;
        int count;
    };
    const Case cases[] = {{"PutIn", 4}, {"PutOut", 2}, {"Cut", 2},        {"Join", 2},
                          {"Ads", 3},   {"CamControll", 3}, {"Challenge", 1}};
    std::vector<SpritePtr> kept;
    for (const Case& c : cases)
        for (int i = 1; i <= c.count; ++i) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::string(c.type) + "/" + std::to_string(i);
            SpriteAssets::Register("UI/Tutorial_Screenshot/" + std::string(c.type) + "/Step_" + std::to_string(i), sprite);
            kept.push_back(sprite);
        }
    LoadLobby(20);
    Click("Button_Option");
    Click("Button_Tutorial");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Click(std::string("Tutorial_") + c.type);
        ASSERT_TRUE(PopupManager::Instance()->IsOpen(eButton::TutorialView));
        const GameObject* content = GameObject::Find("Horizontal_CP");
        ASSERT_NE(content, nullptr);
        const Transform* row = content->transform()->Find("Content");
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->childCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            const Transform* picture = row->GetChild(i)->Find("Image");
            ASSERT_NE(picture, nullptr);
            const Image* image = picture->gameObject()->GetComponent<Image>();
            ASSERT_NE(image->sprite, nullptr);
            EXPECT_EQ(image->sprite->name, std::string(c.type) + "/" + std::to_string(i + 1));
        }
        ASSERT_TRUE(PopupManager::Instance()->PressPopupButton(eButton::TutorialView, true));
        RunSeconds(0.5f);
    }
    Info().ChangeLanguage(ELanguage::Arabic);
    Click("Tutorial_Cut");
    const Transform* row = GameObject::Find("Horizontal_CP")->transform()->Find("Content");
    ASSERT_EQ(row->childCount(), 2);
    EXPECT_EQ(row->GetChild(0)->Find("Image")->gameObject()->GetComponent<Image>()->sprite->name, "Cut/2");
}

}  // namespace
}  // namespace lc::test
