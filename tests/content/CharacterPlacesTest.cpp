// The screens that show a character show the drawn one: the player's equipped
// character on the result screens (cheering or downcast) and the character on
// offer in the buy dialog.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/characters/CharacterPuppet.h"
#include "frame/GameObjectExtensionMethods.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/transform.h"
#include "screens/CharacterItemBuyPresenter.h"
#include "screens/ScreensFixture.h"

namespace lc {
namespace {

using characters::Pose;

class CharacterPlacesTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        OpenLobby();
        LoadCharacters({"23,Char_Name_23,0,2.5,0,0,Character/Model/Char_23", "31,Char_Name_31,0,2.5,0,0,Character/Model/Char_31"},
                       {"31,Frog,31,4,2,180"});
    }
    static CharacterPuppet* ModelIn(GameObject* popup) {
        GameObject* holder = popup ? GameObjectExtensionMethods::FindInChildren(popup, "Ch_Transform") : nullptr;
        return holder ? holder->GetComponentInChildren<CharacterPuppet>() : nullptr;
    }
};

TEST_F(CharacterPlacesTest, ResultScreensShowTheEquippedCharacterHappyOrSad) {
    Info().SetCharacterItemEquip(23);
    const struct {
        eButton id;
        Pose pose;
    } cases[] = {{eButton::Victory, Pose::Happy},
                 {eButton::Victory_Challenge, Pose::Happy},
                 {eButton::Defeat, Pose::Sad},
                 {eButton::Defeat_Challenge, Pose::Sad}};
    for (const auto& c : cases) {
        CharacterPuppet* puppet = ModelIn(Popups().PopupShow(c.id, ePopupType::Fixed, -1, 0.0f));
        ASSERT_NE(puppet, nullptr) << static_cast<int>(c.id);
        EXPECT_EQ(puppet->CharacterIdx, 23);
        EXPECT_EQ(puppet->pose(), c.pose);
        Popups().ClearAllPopup();
        RunSeconds(0.1f);
    }
}

TEST_F(CharacterPlacesTest, TheBuyDialogShowsTheCharacterOnOffer) {
    auto* buy = Popups().PopupShow(eButton::CharacterItem_Buy, ePopupType::Fixed, -1, 0.0f)->GetComponent<CharacterItemBuyPresenter>();
    buy->Init(31);
    CharacterPuppet* puppet = ModelIn(buy->gameObject());
    ASSERT_NE(puppet, nullptr);
    EXPECT_EQ(puppet->CharacterIdx, 31);
    EXPECT_EQ(puppet->pose(), Pose::Idle);
    // Set LINECLAIM_RENDER_DIR to look at the dialog.
    if (const char* dir = std::getenv("LINECLAIM_RENDER_DIR")) {
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color(0.8f, 0.8f, 0.8f);
        RunSeconds(0.5f);
        std::string error;
        EXPECT_TRUE(RenderToPng(std::string(dir) + "/buy_with_character.png", 540, 960, error)) << error;
    }
}

}  // namespace
}  // namespace lc
