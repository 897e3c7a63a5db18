#pragma once
// A fresh game state for the progress tests: an in-memory device store, a
// standing local clock, a seeded random source, tables built from small CSV
// texts, a scriptable game service and an events log in a temp folder.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableTestText.h"
#include "gamedata/CharacterTable.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/GameInfo.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/StageLevelTable.h"
#include "platform/local_clock.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/ScopedTempDir.h"
#include "platform/store/in_memory_device_store.h"
#include "services/EventLog.h"
#include "services/GameServiceManager.h"
#include "services/GameServicePlatform.h"
#include "services/LocalGameService.h"
#include "common/ServiceSettings.h"
#include "support/EngineFixture.h"

namespace lc::test {

// Records what the game reports; signed in unless told otherwise. Scores and
// the sign-in state go through the platform service, so the fake installs one
// that shares its record.
class FakeGameService : public GameServiceImpl {
public:
    struct Unlock {
        std::string id;
        float progress;
    };
    struct Score {
        int64_t score;
        std::string id;
    };
    struct Record {
        bool bSignedIn = true;
        std::vector<Unlock> unlocks;
        std::vector<Score> scores;
    };

private:
    // Declared first: the references below are bound to it.
    std::shared_ptr<Record> record_ = std::make_shared<Record>();

public:
    FakeGameService() { GameServicePlatform::Activate(std::make_unique<Platform>(record_)); }

    bool& bSignedIn = record_->bSignedIn;
    std::vector<Unlock>& unlocks = record_->unlocks;
    std::vector<Score>& scores = record_->scores;

    void ShowLeaderBoard(const std::string&, Action onLogin) override {
        if (onLogin) onLogin();
    }
    void SaveToCloud(const std::string&, const std::string&, ResultAction onFinish) override {
        if (onFinish) onFinish(EResult::Success);
    }
    void LoadFromCloud(const std::string&, ResultTextAction onFinish) override {
        if (onFinish) onFinish(EResult::Fail, std::string());
    }
    void UnlockAchievement(const std::string& id, float progress, ResultAction onFinish) override {
        unlocks.push_back({id, progress});
        if (onFinish) onFinish(EResult::Success);
    }
    // The progress last reported for an id, or -1.
    float LastProgress(const std::string& id) const {
        for (auto it = unlocks.rbegin(); it != unlocks.rend(); ++it)
            if (it->id == id) return it->progress;
        return -1.0f;
    }

private:
    class Platform : public GameServicePlatform {
    public:
        explicit Platform(std::shared_ptr<Record> record) : record_(std::move(record)) {}
        bool Authenticate(AuthCallback callback, std::string&) override {
            if (callback) callback(record_->bSignedIn, "");
            return true;
        }
        bool IsAuthenticated() const override { return record_->bSignedIn; }
        std::string PlayerId() const override { return record_->bSignedIn ? "fake" : ""; }
        std::string PlayerName() const override { return PlayerId(); }
        void SignOut() override { record_->bSignedIn = false; }
        void ShowAchievementsUI() override {}
        void ShowLeaderboardUI(const std::string&) override {}
        void ReportScore(int64_t score, const std::string& id, DoneCallback callback) override {
            record_->scores.push_back({score, id});
            if (callback) callback(true);
        }
        void ReportProgress(const std::string&, double, DoneCallback callback) override {
            if (callback) callback(true);
        }
        SavedGameClient& SavedGame() override { return saves_.SavedGame(); }

    private:
        std::shared_ptr<Record> record_;
        LocalGameService saves_{LocalGameService::Options{}};
    };
};

// Ids that name what they stand for: "ach.<name>", "board.<name>", tokens "tk" + value.
inline std::string TestSettingsJson() {
    nlohmann::json doc;
    for (int i = 0; i < kAchievementCount; ++i) {
        std::string name(AchievementName(static_cast<eAchievement_Type>(i)));
        doc["achievements"][name] = "ach." + name;
    }
    for (int i = 0; i < kLeaderBoardCount; ++i) {
        std::string name(LeaderBoardName(static_cast<eLeaderBoard_Type>(i)));
        doc["leaderboards"][name] = "board." + name;
    }
    doc["attribution_tokens"] = nlohmann::json::object();
    for (int i = 0; i < kStatisticsSlots; ++i) {
        const auto type = static_cast<eStatistics_Type>(i);
        if (!StatisticsEvent(type).bAttribution) continue;
        char token[8];
        std::snprintf(token, sizeof token, "tk%04d", i);
        doc["attribution_tokens"][std::string(StatisticsName(type))] = token;
    }
    for (const char* platform : {"android", "ios"})
        doc["advertisement"][platform] = {{"appID", "app"},
                                          {"interstitialUnitID", "inter"},
                                          {"rewardedUnitID", "reward"},
                                          {"bannerUnitID", "banner"}};
    doc["store_pages"] = {{"aosMarketUrl", "https://store.test/aos"}, {"iosMarketUrl", "https://store.test/ios"}};
    return doc.dump(2);
}

// n rows "<TID>,1,0,0,Stage_<n>,0,40,60,80,Icon," for the normal stages.
inline std::vector<std::string> NormalStageRows(int count, int firstTid = 1) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(std::to_string(firstTid + i) + ",1,0,0,Stage_" + std::to_string(i) + ",0,40,60,80,Icon,");
    return rows;
}

// One challenge row per level given.
inline std::vector<std::string> ChallengeStageRows(const std::vector<int>& levels, int firstTid) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < levels.size(); ++i)
        rows.push_back(std::to_string(firstTid + static_cast<int>(i)) + ",2,0," + std::to_string(levels[i]) +
                       ",Challenge_" + std::to_string(i) + ",0,30,50,70,Icon,");
    return rows;
}

class ProgressTest : public lc::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
        LocalDateTime start;
        ASSERT_TRUE(MakeLocalDateTime(2026, 3, 10, 12, 0, 0, start));
        auto clock = std::make_unique<ManualLocalClock>(start);
        clock_ = clock.get();
        InstallLocalClock(std::move(clock));
        InstallRandomSource(RandomSource(1234));
        ServiceSettings settings;
        std::string error;
        ASSERT_TRUE(ServiceSettings::Parse(TestSettingsJson(), settings, error)) << error;
        ServiceSettings::Install(std::move(settings));
        EventLog::SetPath(temp_.Path() / "events.jsonl");
        auto service = std::make_unique<FakeGameService>();
        service_ = service.get();
        GameServiceManager::Instance().SetServiceImpl(std::move(service));
        UnloadTables();
        GameInfo::ResetInstance();
    }

    void TearDown() override {
        GameInfo::ResetInstance();
        GameServiceManager::ResetInstance();
        GameServicePlatform::Activate(nullptr);
        UnloadTables();
        EventLog::SetPath({});
        ServiceSettings::Reload();
        EngineTest::TearDown();  // the store and the clock go back with it
    }

    static void UnloadTables() {
        StageLevelTable::UnloadFile();
        CharacterTable::UnloadFile();
        ShopList_CharacterTable::UnloadFile();
        CrossPromotionTable::UnloadFile();
        for (const char* name : {"csv/StageLevelTable", "csv/CharacterTable", "csv/ShopListTable",
                                 "csv/CrossPromotionTable"})
            Resources::UnregisterText(name);
    }

    // Registers the rows as the table's text resource and loads it the way start-up does.
    template <typename Table>
    static void LoadTable(const std::vector<std::string>& rows) {
        std::string text = "# header\r\nTID,...\r\nint,...\r\n";
        for (const std::string& row : rows) text += row + "\r\n";
        Resources::RegisterText("csv/" + std::string(Table::ResourceName), text);
        Table::UnloadFile();
        ASSERT_TRUE(Table::LoadFile(CsvTextLoader()));
    }

    // Loads the stage rows and rebuilds the stage lists.
    void LoadStages(const std::vector<std::string>& rows) {
        LoadTable<StageLevelTable>(rows);
        Info().InitStage();
    }
    void LoadStages(int normalCount, const std::vector<int>& challengeLevels = {}) {
        std::vector<std::string> rows = NormalStageRows(normalCount);
        for (auto& row : ChallengeStageRows(challengeLevels, normalCount + 1)) rows.push_back(row);
        LoadStages(rows);
    }

    void LoadCharacters(const std::vector<std::string>& characterRows, const std::vector<std::string>& shopRows) {
        LoadTable<CharacterTable>(characterRows);
        LoadTable<ShopList_CharacterTable>(shopRows);
        Info().InitCharacterInfo();
    }

    // Stored records of normal stages 0 .. count-1 as cleared with the given stars.
    void StoreClearedNormal(int count, int stars = 3, float percent = 100.0f) {
        for (int i = 0; i < count; ++i) Info().SaveStage(eStageType::Normal, i, true, false, stars, percent);
    }

    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(temp_.Path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }
    int CountEvents(std::string_view service, std::string_view event) const {
        int n = 0;
        for (const auto& e : Events()) n += (e["service"] == service && e["event"] == event) ? 1 : 0;
        return n;
    }

    static GameInfo& Info() { return GameInfo::Instance(); }
    static DeviceStore& Store() { return CurrentDeviceStore(); }

    ManualLocalClock* clock_ = nullptr;
    FakeGameService* service_ = nullptr;
    ScopedTempDir temp_;
};

}  // namespace lc::test
