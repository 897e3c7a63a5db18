// The shop played from the start without a window: open it, turn its list,
// buy, switch tabs, equip, and turn the main page's carousel, all by `click`;
// the result names the character worn and the characters owned; the social
// link is only recorded; in a stage the character worn rides the display's gauge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/characters/CharacterPuppet.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameUIManager.h"
#include "platform/ScopedTempDir.h"
#include "platform/link_opener.h"
#include "platform/store/sqlite_device_store.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

class HeadlessShopTest : public testing::EngineTest {
protected:
    // The whole game from the start over the test's save folder.
    HeadlessOptions FromStart(const std::string& script) const {
        HeadlessOptions run;
        run.fromStart = true;
        run.scriptText = script;
        run.dataDir = DataDir();
        run.saveDir = saves_.Path();
        run.seed = 1;
        run.timeLimit = 60.0f;
        run.registerContent = RegisterAllContent;
        return run;
    }
    // A run of the whole game over a store that holds `coins`; `atEnd` sees the
    // world once the script has played.
    nlohmann::json Run(const std::string& script, int coins, const std::function<void()>& atEnd = {}) {
        { SqliteDeviceStore(saves_.Path() / "device_store.db").SetInt("Coin", coins); }
        HeadlessOptions run = FromStart(script);
        if (atEnd) run.afterScript = [&atEnd](float) {
            atEnd();
            return true;
        };
        const HeadlessReport report = RunHeadless(run);
        EXPECT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        summary = HeadlessReportSummary(report);
        return report.status == HeadlessReport::Status::Finished ? nlohmann::json::parse(HeadlessReportJson(report))
                                                                 : nlohmann::json{};
    }
    ScopedTempDir saves_;
    std::string summary;
};

TEST_F(HeadlessShopTest, AScriptBuysSwitchesTabsEquipsAndTurnsTheCarousel) {
    const nlohmann::json doc = Run(
        "click Button_Shop\n"
        "click Button_ShopListNext\n"  // Lemon, 30 coins
        "click Button_ShopBuy\n"
        "click Ok\n"
        "wait 1.5\n"
        "click Toggle_ShopTab04\n"  // Leaf, owned from the start
        "click Button_ShopEquip\n"
        "wait 1.5\n"
        "click Button_ShopClose\n"
        "click Button_CharacterPrev\n"
        "wait 0.5\n",
        100);
    ASSERT_FALSE(doc.is_null());
    EXPECT_EQ(doc["pages"], nlohmann::json({"Main", "Shop", "Main"}));
    EXPECT_EQ(doc["coins"], 70);
    EXPECT_EQ(doc["owned"], nlohmann::json({1, 2, 10, 19, 28}));
    // Leaf was worn, then the carousel (1, 10, 19, 28, then Lemon) was turned back from it.
    EXPECT_EQ(doc["equipped"], 19);
    EXPECT_EQ(doc["popups"], nlohmann::json({"CharacterItem_Buy", "CharacterBuySuccess", "CharacterEquip"}));
    EXPECT_NE(summary.find("character worn: 19, owned: 1 2 10 19 28"), std::string::npos) << summary;
}

TEST_F(HeadlessShopTest, WithTooFewCoinsTheBuyChangesNothing) {
    const nlohmann::json doc = Run(
        "click Button_Shop\n"
        "click Button_ShopListNext\n"
        "click Button_ShopBuy\n"
        "click Ok\n"
        "wait 1.5\n",
        10);
    ASSERT_FALSE(doc.is_null());
    EXPECT_EQ(doc["coins"], 10);
    EXPECT_EQ(doc["owned"], nlohmann::json({1, 10, 19, 28}));
    EXPECT_EQ(doc["equipped"], 1);
    EXPECT_EQ(doc["popups"], nlohmann::json({"CharacterItem_Buy", "CharacterBuy_NotEnoughCoin"}));
}

// The social link in a scripted run: the community page is recorded, never
// handed to the desktop's browser, and the character shown is granted and worn.
TEST_F(HeadlessShopTest, TheSocialLinkIsRecordedAndGrantsItsCharacter) {
    std::vector<std::string> opened;
    const nlohmann::json doc = Run(
        "click Button_Shop\n"
        "click Toggle_ShopTab02\n"
        "click Button_ShopListNext\nclick Button_ShopListNext\nclick Button_ShopListNext\n"
        "click Button_ShopListNext\nclick Button_ShopListNext\nclick Button_ShopListNext\n"
        "click Button_ShopListNext\n"  // 17, a social-link character
        "click Button_ShopFaceBook\n"
        "wait 0.5\n",
        0, [&opened] {
            if (const auto* recording = dynamic_cast<const RecordingLinkOpener*>(&Links::Current()))
                opened = recording->opened;
        });
    ASSERT_FALSE(doc.is_null());
    EXPECT_EQ(opened, std::vector<std::string>{"https://lineclaim.io/community"});
    EXPECT_EQ(doc["equipped"], 17);
    EXPECT_NE(std::find(doc["owned"].begin(), doc["owned"].end(), 17), doc["owned"].end());
    EXPECT_EQ(dynamic_cast<RecordingLinkOpener*>(&Links::Current()), nullptr) << "the desktop's opener is back";
}

// In a stage, the character worn (bought earlier, stored) rides the display's gauge.
TEST_F(HeadlessShopTest, TheCharacterWornRidesTheGaugeInAStage) {
    {
        SqliteDeviceStore store(saves_.Path() / "device_store.db");
        store.SetInt("Character_23", 23);
        store.SetInt("EquipCharacter", 23);
    }
    HeadlessOptions run = FromStart("wait 0.5\n");
    run.stage = "Normal:1";
    int rider = 0;
    run.afterFrame = [&rider](float) {
        const GameUIManager* hud = GameUIManager::Instance();
        const GameObject* model = hud ? hud->CharacterModel.Get() : nullptr;
        const auto* puppet = model ? model->GetComponent<CharacterPuppet>() : nullptr;
        if (puppet) rider = puppet->CharacterIdx;
        return puppet != nullptr;
    };
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(rider, 23);
}

}  // namespace
}  // namespace lc
