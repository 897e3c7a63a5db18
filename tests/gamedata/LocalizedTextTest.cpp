#include <gtest/gtest.h>

#include "TextTableFixture.h"
#include "gamedata/LocalizedText.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_text.h"
#include "platform/world.h"

namespace lc {
namespace {

class LocalizedTextTest : public test::TextTableFixture {
protected:
    void SetUp() override {
        TextTableFixture::SetUp();
        World::Reset();
        Engine::ResetTime();
        RegisterGameText({test::LanguageRow("UI_Title"), test::LanguageRow("UI_Body")});
        GameInfo::Instance().ChangeLanguage(ELanguage::English);
    }
    void TearDown() override {
        World::Reset();
        Engine::ResetTime();
        TextTableFixture::TearDown();
    }

    // A text element as a layout builds it: a Text showing placeholder text and its id.
    static Text* MakeLabel(std::string_view id, std::string_view shown = "placeholder") {
        GameObject* go = GameObject::Create("Label");
        Text* label = go->AddComponent<Text>();
        label->SetText(std::string(shown));
        go->AddComponent<LocalizedText>()->stringId = std::string(id);
        return label;
    }
    static void NextFrame() { Engine::Frame(1.0f / 60.0f); }
};

TEST_F(LocalizedTextTest, ShowsItsTextOnTheFirstFrameAndFollowsLanguageChanges) {
    Text* title = MakeLabel("UI_Title");
    Text* body = MakeLabel("UI_Body");
    EXPECT_EQ(title->text(), "placeholder");
    NextFrame();
    EXPECT_EQ(title->text(), "Eng UI_Title");

    GameInfo::Instance().ChangeLanguage(ELanguage::Spanish);
    EXPECT_EQ(title->text(), "Spn UI_Title");
    EXPECT_EQ(body->text(), "Spn UI_Body");
}

TEST_F(LocalizedTextTest, KeepsItsTextWhenTheLookupIsEmpty) {
    Text* label = MakeLabel("UI_Missing", "kept");
    NextFrame();
    EXPECT_EQ(label->text(), "kept");
    label->GetComponent<LocalizedText>()->SetText("UI_AlsoMissing");
    EXPECT_EQ(label->text(), "kept");
}

TEST_F(LocalizedTextTest, SetTextShowsTheNewIdAtOnce) {
    Text* label = MakeLabel("UI_Title");
    label->GetComponent<LocalizedText>()->SetText("UI_Body");
    EXPECT_EQ(label->text(), "Eng UI_Body");
    NextFrame();
    GameInfo::Instance().ChangeLanguage(ELanguage::German);
    EXPECT_EQ(label->text(), "Ger UI_Body");
}

TEST_F(LocalizedTextTest, SubscribeAllRefreshesEveryLabelAfterAPreview) {
    Text* title = MakeLabel("UI_Title");
    Text* body = MakeLabel("UI_Body");
    NextFrame();
    GameTextManager::Instance()._language = ELanguage::Thai;
    LocalizedText::SubscribeAll();
    EXPECT_EQ(title->text(), "Thi UI_Title");
    EXPECT_EQ(body->text(), "Thi UI_Body");
}

TEST_F(LocalizedTextTest, ADestroyedLabelNoLongerListens) {
    Text* label = MakeLabel("UI_Title");
    NextFrame();
    size_t listeners = GameInfo::Instance().gameLanguage.ObserverCount();
    GameObject::DestroyImmediate(label->gameObject());
    EXPECT_EQ(GameInfo::Instance().gameLanguage.ObserverCount(), listeners - 1);
    EXPECT_NO_THROW(GameInfo::Instance().ChangeLanguage(ELanguage::French));
}

}  // namespace
}  // namespace lc
