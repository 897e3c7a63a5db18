// The character pages over the shipped character and shop tables: the main
// page's carousel (the character in view is the one worn), the shop's tabs and
// details, buying with coins, equipping, the advertisement and social-link
// characters and the new marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "common/ServiceSettings.h"
#include "content/characters/Design.h"
#include "frame/AppInit.h"
#include "frame/GameObjectExtensionMethods.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/TableText.h"
#include "platform/ScopedTempDir.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/paths.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui_text.h"
#include "screens/ShopItemPresenter.h"
#include "screens/ui/UI_SmoothScrollSnap.h"
#include "services/GameServiceSettings.h"

namespace lc {
namespace {

class LobbyShopTest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(CharacterTable::LoadFile(CsvTextLoader()));
        ASSERT_TRUE(ShopList_CharacterTable::LoadFile(CsvTextLoader()));
        Info().InitCharacterInfo();
    }

    LobbyUIManager& Open(int coins = 0) {
        Info().SetAddedCoin(coins);
        LoadLobby(20);
        return Lobby();
    }
    void OpenShop() {
        Click("Button_Shop");
        ASSERT_EQ(Lobby().GetLobbyType(), eLobbyType::Shop);
    }
    // Turns the shop to a character: its tab, then the list's arrow.
    void ShowInShop(int idx) {
        const ShopList_CharacterTable* row = Info().GetShopItemInfo(idx);
        ASSERT_NE(row, nullptr);
        Click("Toggle_ShopTab0" + std::to_string(row->Shop_GroupNum));
        for (int i = 0; i < 9 && Lobby().CurrentSelectedCharacterIdx < idx; ++i) Click("Button_ShopListNext");
        for (int i = 0; i < 9 && Lobby().CurrentSelectedCharacterIdx > idx; ++i) Click("Button_ShopListPrev");
        ASSERT_EQ(Lobby().CurrentSelectedCharacterIdx, idx);
    }
    // A flick of the carousel to the left: the next character comes into view.
    void FlickCarousel() {
        const UiSpace space = RectTransform::ResolveObject(GameObject::Find("Scroll View"));
        const Vector2 at = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
        input.tracker().FingerDown(0, at);
        driver.RunFrames(1);
        input.tracker().FingerMove(0, at + Vector2{-120, 0});
        driver.RunFrames(1);
        input.tracker().FingerMove(0, at + Vector2{-260, 0});
        driver.RunFrames(1);
        input.tracker().FingerUp(0, at + Vector2{-260, 0});
        driver.RunFrames(2);
    }
    static bool On(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool On(const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const Ref<GameObject>& root, const char* name) {
        const Text* t = GameObjectExtensionMethods::FindInChildren<Text>(root.Get(), name);
        return t ? t->text() : "<none>";
    }
    GameObject* DetailMark() { return GameObjectExtensionMethods::FindInChildren(Lobby().ShopInfo.Get(), "Mark_New"); }
    GameObject* ShopButtonMark() {
        return GameObjectExtensionMethods::FindInChildren(Lobby().Button_Shop->gameObject(), "Mark_New");
    }
    // The character the carousel shows.
    int InView() { return Lobby().GetCharacterSeqIdx(Lobby().CharacterSnap->CurrentPage); }
};

TEST_F(LobbyShopTest, TheCarouselHoldsTheOwnedCharactersAndShowsTheOneWorn) {
    Info().SaveEquipCharacter(19);
    Info().InitCharacterInfo();
    Open();
    ASSERT_EQ(Lobby().CharacterItemList.size(), 4u);  // owned from the first start: 1, 10, 19, 28
    const int owned[] = {1, 10, 19, 28};
    for (int page = 0; page < 4; ++page) EXPECT_EQ(Lobby().GetCharacterSeqIdx(page), owned[page]);
    EXPECT_EQ(InView(), 19);
    EXPECT_EQ(Lobby().GetEquipIdx(28), 3);
    EXPECT_EQ(Lobby().GetEquipIdx(2), -1);
    // Each slot holds its character's drawn model.
    GameObject* holder = GameObjectExtensionMethods::FindInChildren(GameObject::Find("Character_10"), "Ch_Transform");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->GetChild(0)->gameObject()->name(), "Char_10");
}

TEST_F(LobbyShopTest, TurningTheCarouselEquipsAtOnceAndStoresItWithoutAPopup) {
    Open();
    ASSERT_EQ(InView(), 1);
    FlickCarousel();
    EXPECT_EQ(InView(), 10);
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 10);
    EXPECT_TRUE(Info().GetCharacterInfo(10)->bEquip);
    EXPECT_FALSE(Info().GetCharacterInfo(1)->bEquip);
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
    Click("Button_CharacterNext");
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 19);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 10);
    // Turned back to a page left before: still a change of character. (A second
    // arrow key would move the keyboard focus that the first one brought out.)
    Lobby().MainPageItemScrollRefresh(28);
    Click("Button_CharacterPrev");
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 19);
}

TEST_F(LobbyShopTest, EachTabListsItsNineCharactersAndShowsTheOneLastTurnedTo) {
    Open();
    OpenShop();
    ASSERT_EQ(Lobby().ShopItemList.size(), 36u);
    for (int tab = 1; tab <= 4; ++tab) {
        const Transform* content = GameObject::Find("Scroll View_ShopList0" + std::to_string(tab)) == nullptr
                                       ? nullptr
                                       : GameObject::Find("Scroll View_ShopList0" + std::to_string(tab))->transform()->Find("Content");
        if (tab == 1) {
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->childCount(), 9);
            EXPECT_EQ(content->GetChild(4)->gameObject()->name(), "Character_5");
        } else {
            EXPECT_EQ(content, nullptr) << "only the chosen tab's list is on show";
        }
    }
    ShowInShop(13);
    Click("Toggle_ShopTab01");
    EXPECT_EQ(Lobby().CurrentSelectedCharacterIdx, 1);
    Click("Toggle_ShopTab02");
    EXPECT_EQ(Lobby().CurrentSelectedCharacterIdx, 13) << "the tab opens on the character it showed last";
    EXPECT_EQ(Lobby().LastSelectShopCharacterIdx[1], 13);
    // The bonus of the character shown.
    EXPECT_EQ(Lobby().SkillText->text(), " Bonus coverage (%) : 1.9 \n Bonus chance (%) : 40");
}

TEST_F(LobbyShopTest, BuyingACoinCharacterWithTheShopOpenEquipsItAndTheEquipButtonIsSpent) {
    Open(100);
    OpenShop();
    ShowInShop(2);  // Lemon, 30 coins
    EXPECT_TRUE(On(Lobby().Info_Star));
    EXPECT_EQ(TextOf(Lobby().Info_Star, "StarPriceText"), "30");
    ASSERT_TRUE(On(Lobby().Button_ShopBuy));
    EXPECT_FALSE(On(Lobby().Button_ShopEquip));
    Click("Button_ShopBuy");
    ASSERT_TRUE(Popups().IsOpen(eButton::CharacterItem_Buy));
    ASSERT_TRUE(Popups().PressPopupButton(eButton::CharacterItem_Buy, true));
    driver.RunFrames(2);
    EXPECT_EQ(Info().GetCoin(), 70);
    EXPECT_TRUE(Info().IsOwnCharacter(2));
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 2);
    EXPECT_TRUE(Popups().IsOpen(eButton::CharacterBuySuccess));
    EXPECT_TRUE(On(Lobby().Text_Done));
    EXPECT_FALSE(On(Lobby().Button_ShopBuy));
    ASSERT_TRUE(On(Lobby().Button_ShopEquip));
    EXPECT_FALSE(Lobby().Button_ShopEquip->interactable);
    EXPECT_EQ(TextOf(Lobby().Panel_Shop, "StarText"), "70");
    // The carousel has it, in view.
    EXPECT_GE(Lobby().GetEquipIdx(2), 0);
    EXPECT_EQ(InView(), 2);
}

TEST_F(LobbyShopTest, TooFewCoinsChangesNothingAndAConfirmationForAnOwnedCharacterDoesNothing) {
    Open(20);
    OpenShop();
    ShowInShop(2);
    Click("Button_ShopBuy");
    ASSERT_TRUE(Popups().PressPopupButton(eButton::CharacterItem_Buy, true));
    driver.RunFrames(2);
    EXPECT_TRUE(Popups().IsOpen(eButton::CharacterBuy_NotEnoughCoin));
    EXPECT_EQ(Info().GetCoin(), 20);
    EXPECT_FALSE(Info().IsOwnCharacter(2));
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 1);
    EXPECT_EQ(Lobby().GetEquipIdx(2), -1);

    Popups().ClearAllPopup();
    driver.RunFrames(1);
    Info().SetAddedCoin(1000);
    const int carousel = static_cast<int>(Lobby().CharacterItemList.size());
    for (int owned : {1, 10})
        Lobby().DoButtonProcess(eButton::CharacterItem_Buy,
                                eButtonActingType::Exe | eButtonActingType::PopUpClose_Immediately, owned);
    EXPECT_EQ(Info().GetCoin(), 1020);
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
    EXPECT_EQ(static_cast<int>(Lobby().CharacterItemList.size()), carousel);
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 1);
}

TEST_F(LobbyShopTest, AnAdvertisementCharacterShowsItsWatchedCountAndNoBuyButton) {
    Info().SaveAdsShowCnt(3);
    Open(1000);
    OpenShop();
    ShowInShop(6);  // Star: ten watched advertisements
    ASSERT_TRUE(On(Lobby().Info_Ad));
    EXPECT_EQ(TextOf(Lobby().ShopInfo, "AdsText"), "3/10");
    const Slider* slider = GameObjectExtensionMethods::FindInChildren<Slider>(Lobby().ShopInfo.Get(), "Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_FALSE(On(Lobby().Button_ShopBuy));
    EXPECT_FALSE(On(Lobby().Button_ShopEquip));
    EXPECT_FALSE(On(Lobby().Info_Star));
}

TEST_F(LobbyShopTest, ANewlyUnlockedCharactersMarkShowsOnceAndTheTabAndShopMarksGoWithIt) {
    Open();
    EXPECT_FALSE(ShopButtonMark()->activeSelf());
    Info().SaveAdsShowCnt(2);
    Info().AdsItemDataSaveAndUpdate();  // the third video: Honey (3 videos) is unlocked
    ASSERT_TRUE(Info().IsOwnCharacter(3));
    EXPECT_TRUE(ShopButtonMark()->activeSelf());
    OpenShop();
    EXPECT_TRUE(Lobby().NewMark[0]->activeSelf());
    EXPECT_FALSE(Lobby().NewMark[1]->activeSelf());
    ShowInShop(3);
    EXPECT_TRUE(DetailMark()->activeSelf());
    EXPECT_FALSE(Lobby().NewMark[0]->activeSelf());
    EXPECT_FALSE(ShopButtonMark()->activeSelf());
    ShowInShop(4);
    EXPECT_FALSE(DetailMark()->activeSelf());
    ShowInShop(3);
    EXPECT_FALSE(DetailMark()->activeSelf()) << "the mark shows once";
    EXPECT_TRUE(On(Lobby().Button_ShopEquip));
    EXPECT_TRUE(Lobby().Button_ShopEquip->interactable);
}

TEST_F(LobbyShopTest, EquippingFromTheShopStoresItTurnsTheCarouselAndSaysSo) {
    Open();
    OpenShop();
    ShowInShop(28);
    Click("Button_ShopEquip");
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 28);
    EXPECT_FALSE(Lobby().Button_ShopEquip->interactable);
    EXPECT_TRUE(Popups().IsOpen(eButton::CharacterEquip));
    for (const Ref<ShopItemPresenter>& slot : Lobby().ShopItemList)
        EXPECT_EQ(slot->Character()->bEquip, slot->CharacterIdx() == 28) << slot->CharacterIdx();
    Click("Button_ShopClose");
    EXPECT_EQ(InView(), 28);
}

// The test settings with a community page (or `page` as written).
bool SettingsWithCommunityPage(const std::string& page, ServiceSettings& out) {
    nlohmann::json doc = nlohmann::json::parse(test::TestSettingsJson());
    doc["store_pages"]["communityUrl"] = page;
    std::string error;
    return ServiceSettings::Parse(doc.dump(), out, error);
}

TEST_F(LobbyShopTest, TheSocialLinkOpensTheCommunityPageAndGrantsItsCharacters) {
    ServiceSettings settings;
    ASSERT_TRUE(SettingsWithCommunityPage("https://lineclaim.example.org/community", settings));
    ServiceSettings::Install(settings);
    Open();
    OpenShop();
    ShowInShop(8);  // Chick: the social link
    ASSERT_TRUE(On(Lobby().Info_Facebook));
    ASSERT_TRUE(On(Lobby().Button_ShopFaceBook));
    EXPECT_FALSE(On(Lobby().Button_ShopBuy));
    Click("Button_ShopFaceBook");
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://lineclaim.example.org/community"});
    EXPECT_TRUE(Info().IsOwnCharacter(8));
    EXPECT_EQ(Info().GetSaveEquipCharacter(), 8);
    EXPECT_FALSE(Lobby().Button_ShopEquip->interactable);
    EXPECT_EQ(Info().GetFaceBookLink(), 1);
    EXPECT_EQ(Info().GetSaveFacebookShowCnt(), 1);
    EXPECT_EQ(CountEvents("analytics", "FaceBookMove"), 1);
    // The other characters of the social page come too, each marked new in its tab.
    for (int idx : {17, 26, 35}) EXPECT_TRUE(Info().IsOwnCharacter(idx)) << idx;
    EXPECT_TRUE(Lobby().NewMark[1]->activeSelf());
    for (int idx : {8, 17, 26, 35}) EXPECT_GE(Lobby().GetEquipIdx(idx), 0) << idx;
    EXPECT_EQ(Lobby().CharacterItemList.size(), 8u) << "each once";

    // A later visit (from a stale press) sends no second first-visit event.
    Lobby().FaceBookItemUpdate();
    EXPECT_EQ(CountEvents("analytics", "FaceBookMove"), 1);
    EXPECT_EQ(Lobby().CharacterItemList.size(), 8u);
}

TEST_F(LobbyShopTest, OnlyAWebAddressIsACommunityPageAndWithoutOneTheLinkStillGrants) {
    ServiceSettings settings;
    EXPECT_FALSE(SettingsWithCommunityPage("file:///etc/passwd", settings));
    EXPECT_FALSE(SettingsWithCommunityPage("javascript:alert(1)", settings));
    ASSERT_TRUE(ServiceSettings::Current().CommunityUrl().empty());
    Open();
    OpenShop();
    ShowInShop(17);
    Click("Button_ShopFaceBook");
    EXPECT_TRUE(links->opened.empty());
    EXPECT_TRUE(Info().IsOwnCharacter(17));
}

// The pages drawn offscreen at half the reference size; set LINECLAIM_RENDER_DIR
// to look at them.
class LobbyShopRenderTest : public LobbyShopTest {
protected:
    static constexpr int kW = 540, kH = 960;
    void SetUp() override {
        LobbyShopTest::SetUp();
        Screen::SetSize(kW, kH);
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        LobbyShopTest::TearDown();
    }
    void Render(const std::string& name) {
        driver.RunFrames(40);
        std::string error;
        ASSERT_TRUE(RenderToPixels(kW, kH, pixels, error)) << error;
        if (const char* dir = std::getenv("LINECLAIM_RENDER_DIR")) {
            ASSERT_TRUE(RenderToPng(std::string(dir) + "/" + name + ".png", kW, kH, error)) << error;
        }
    }
    // The pixel at the centre of an object on show.
    std::array<int, 3> At(GameObject* go) const {
        const UiSpace space = RectTransform::ResolveObject(go);
        const Vector2 p = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
        const size_t i = (static_cast<size_t>(kH - 1 - static_cast<int>(p.y)) * kW + static_cast<size_t>(p.x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    std::vector<uint8_t> pixels;
};

TEST_F(LobbyShopRenderTest, EachTabShowsItsCharactersInTheirColourFamily) {
    Info().SaveAdsShowCnt(4);
    Info().CharacterItemBuy(23);
    Info().SetCharacterItemEquip(23);
    Info().InitCharacterInfo();
    Open(340);
    Render("shop_carousel");
    OpenShop();
    const char* tabs[] = {"shop_tab_yellow", "shop_tab_orange", "shop_tab_skyblue", "shop_tab_green"};
    const int shown[] = {2, 12, 23, 33};  // a coin offer, an advertisement offer, the one worn, an advertisement offer
    for (int t = 0; t < 4; ++t) {
        ShowInShop(shown[t]);
        Render(tabs[t]);
        GameObject* holder = GameObjectExtensionMethods::FindInChildren(
            GameObject::Find("Character_" + std::to_string(shown[t])), "Ch_Transform");
        ASSERT_NE(holder, nullptr);
        const Color family = characters::FamilyColour(shown[t]);
        const auto rgb = At(holder);
        // The body's own colour, near its family's: the strongest channel agrees.
        const int strongest = family.r >= family.g && family.r >= family.b ? 0 : (family.g >= family.b ? 1 : 2);
        EXPECT_EQ(std::max_element(rgb.begin(), rgb.end()) - rgb.begin(), strongest) << tabs[t];
    }
}

// The option page's cloud load on the local profile service, as the option page tests use it.
class LobbyShopCloudTest : public LobbyShopTest {
protected:
    void SetUp() override {
        LobbyShopTest::SetUp();
        SetUserDataDir(folders_.Path() / "save");
        SetCloudFolderOverride(folders_.Path() / "cloud");
        GameServiceSettings::Install(GameServiceSettings{});
        GameServiceManager::ResetInstance();
        GameServiceManager::Instance().Initialize(nullptr, nullptr, EServiceFlag::CloudSave);
    }
    void TearDown() override {
        SetCloudFolderOverride({});
        GameServiceSettings::Reload();
        LobbyShopTest::TearDown();
    }
    void Confirm(const char* button, eButton question) {
        RunSeconds(1.0f);
        Click(button);
        ASSERT_TRUE(Popups().PressPopupButton(question, true)) << button;
        driver.RunFrames(2);
        Popups().ClearAllPopup();
        driver.RunFrames(1);
    }
    ScopedTempDir folders_;
};

TEST_F(LobbyShopCloudTest, ACloudLoadRebuildsTheCarouselWithTheRestoredCharacters) {
    Open(500);
    Click("Button_Option");
    Info().CharacterItemBuy(5);
    Confirm("Button_Save_Aos", eButton::Option_Save);
    // This device forgets the character; the carousel is rebuilt without it.
    Info().ClearAllSaveCharacter();
    Info().InitCharacterInfo();
    Lobby().InitCharacterItemInLobby();
    ASSERT_EQ(Lobby().GetEquipIdx(5), -1);
    Confirm("Button_Load_Aos", eButton::Option_Load);
    EXPECT_TRUE(Info().IsOwnCharacter(5));
    EXPECT_EQ(Lobby().GetEquipIdx(5), 1) << "in table order: 1, 5, 10, 19, 28";
    EXPECT_EQ(Lobby().CharacterItemList.size(), 5u);
    EXPECT_EQ(Lobby().CharacterParent->childCount(), 5);
    EXPECT_EQ(InView(), Info().GetSaveEquipCharacter());
}

}  // namespace
}  // namespace lc
