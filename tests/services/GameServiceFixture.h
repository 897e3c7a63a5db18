#pragma once
// A game service started as start-up starts it (GameServiceManager::Initialize
// with two prompt actions that count their calls), a save folder and a cloud
// folder of its own, an in-memory device store, and the sign-in prompts on or
// off as the test says. ScriptedPlatform stands in for the platform's service
// where a test scripts its answers.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ScopedTempDir.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/store/in_memory_device_store.h"
#include "services/GameServiceManager.h"
#include "services/GameServicePlatform.h"
#include "services/GameServiceSettings.h"
#include "services/LocalGameService.h"
#include "support/EngineFixture.h"

namespace lc::test {

// A platform service that answers as scripted: each authentication takes the
// next answer (true when none is left).
class ScriptedPlatform : public GameServicePlatform {
public:
    struct Record {
        std::deque<bool> answers;
        bool bRaiseOnStart = false;
        bool bAuthenticated = false;
        int authentications = 0;
        int achievementScreens = 0;
        std::vector<std::string> boardScreens;
        std::vector<std::pair<int64_t, std::string>> scores;
    };

    explicit ScriptedPlatform(std::shared_ptr<Record> record) : record_(std::move(record)) {}

    bool Authenticate(AuthCallback callback, std::string& error) override {
        if (record_->bRaiseOnStart) {
            error = "scripted: the sign-in could not start";
            return false;
        }
        ++record_->authentications;
        bool bAnswer = true;
        if (!record_->answers.empty()) {
            bAnswer = record_->answers.front();
            record_->answers.pop_front();
        }
        record_->bAuthenticated = bAnswer;
        if (callback) callback(bAnswer, bAnswer ? "" : "scripted failure");
        return true;
    }
    bool IsAuthenticated() const override { return record_->bAuthenticated; }
    std::string PlayerId() const override { return record_->bAuthenticated ? "0123456789abcdef" : ""; }
    std::string PlayerName() const override { return record_->bAuthenticated ? "Scripted" : ""; }
    void SignOut() override { record_->bAuthenticated = false; }
    void ShowAchievementsUI() override { ++record_->achievementScreens; }
    void ShowLeaderboardUI(const std::string& id) override { record_->boardScreens.push_back(id); }
    void ReportScore(int64_t score, const std::string& id, DoneCallback callback) override {
        record_->scores.emplace_back(score, id);
        if (callback) callback(true);
    }
    void ReportProgress(const std::string&, double, DoneCallback callback) override {
        if (callback) callback(true);
    }
    SavedGameClient& SavedGame() override { return local_.SavedGame(); }

private:
    std::shared_ptr<Record> record_;
    LocalGameService local_{LocalGameService::Options{}};
};

class GameServiceTest : public lc::testing::EngineTest {
protected:
    using EResult = GameServiceManager::EResult;

    void SetUp() override {
        EngineTest::SetUp();
        InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
        SetUserDataDir(temp_.Path() / "save");
        SetCloudFolderOverride(temp_.Path() / "cloud");
        UsePrompts(false);
    }

    void TearDown() override {
        GameServiceManager::ResetInstance();
        GameServicePlatform::Activate(nullptr);
        GameServiceSettings::Reload();
        SetCloudFolderOverride({});
        EngineTest::TearDown();
    }

    // The settings as a build that prompts (a phone) or does not (the desktop).
    static void UsePrompts(bool bPrompts) {
        GameServiceSettings settings;
        settings.LoginPrompts = bPrompts;
        GameServiceSettings::Install(settings);
    }

    // Start-up's call, with prompt actions that only count.
    void Start() {
        GameServiceManager::ResetInstance();
        Manager().Initialize([this] { ++retryPrompts; }, [this] { ++neededPrompts; }, EServiceFlag::CloudSave);
    }
    // Start-up with the platform's answers scripted.
    void StartScripted() {
        Start();
        GameServicePlatform::Activate(std::make_unique<ScriptedPlatform>(platform));
    }

    // Runs frames until the answer has come (a sign-in answers on the next frame).
    template <typename T>
    bool Await(const std::optional<T>& answer, int frames = 10) {
        for (int i = 0; i < frames && !answer; ++i) driver.RunFrames(1);
        return answer.has_value();
    }
    // Signs in as the option page's button does, and waits for the answer.
    std::optional<EResult> SignIn() {
        std::optional<EResult> result;
        Manager().Login([&result](EResult r) { result = r; });
        Await(result);
        return result;
    }

    static GameServiceManager& Manager() { return GameServiceManager::Instance(); }
    static GameServiceImpl& Service() { return *Manager().Service(); }
    static LocalGameService& Local() { return *LocalGameService::Active(); }

    std::filesystem::path Cloud() const { return temp_.Path() / "cloud"; }
    std::filesystem::path Save() const { return temp_.Path() / "save"; }

    ScopedTempDir temp_;
    std::shared_ptr<ScriptedPlatform::Record> platform = std::make_shared<ScriptedPlatform::Record>();
    int retryPrompts = 0;
    int neededPrompts = 0;
};

}  // namespace lc::test
