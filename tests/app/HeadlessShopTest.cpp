// The shop played from the start without a window: open it, turn its list,
// buy, switch tabs, equip, and turn the main page's carousel, all by `click`;
// the result names the character worn and the characters owned; in a stage
// the character worn rides the display's gauge.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/characters/CharacterPuppet.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameUIManager.h"
#include "platform/ScopedTempDir.h"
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
    // A run of the whole game over a store that holds `coins`.
    nlohmann::json Run(const std::string& script, int coins) {
        { SqliteDeviceStore(saves_.Path() / "device_store.db").SetInt("Coin", coins); }
        HeadlessOptions run;
        run.fromStart = true;
        run.scriptText = script;
        run.dataDir = DataDir();
        run.saveDir = saves_.Path();
        run.seed = 1;
        run.timeLimit = 60.0f;
        run.registerContent = RegisterAllContent;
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

// In a stage, the character worn (bought earlier, stored) rides the display's gauge.
TEST_F(HeadlessShopTest, TheCharacterWornRidesTheGaugeInAStage) {
    {
        SqliteDeviceStore store(saves_.Path() / "device_store.db");
        store.SetInt("Character_23", 23);
        store.SetInt("EquipCharacter", 23);
    }
    HeadlessOptions run;
    run.fromStart = true;
    run.stage = "Normal:1";
    run.scriptText = "wait 0.5\n";
    run.dataDir = DataDir();
    run.saveDir = saves_.Path();
    run.seed = 1;
    run.timeLimit = 60.0f;
    run.registerContent = RegisterAllContent;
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
