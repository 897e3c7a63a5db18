// The whole game without a window: the base scene is built as the window
// builds it, the logo shows, and the script plays through the lobby and any
// number of stages. What the run saw is reported: the scenes entered, the
// lobby pages shown, each stage's result, the pop-ups, and the coins and the
// characters worn and owned at the end. The run also ends when the game
// itself asks to quit (GameExit confirmed), as the window's loop does.

#include "frame/HeadlessRun.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "frame/BaseScene.h"
#include "frame/AppInit.h"
#include "frame/CommandLine.h"
#include "frame/FirstStage.h"
#include "frame/GameSceneManager.h"
#include "frame/HeadlessRunParts.h"
#include "frame/ScriptPlayer.h"
#include "frame/UiClickTarget.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting.h"
#include "linemap/authoring/StageNames.h"
#include "gameplay/GameManager.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/observable.h"
#include "platform/time.h"
#include "screens/LobbyUIManager.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

using headless::Refuse;

// Notes each stage's result as it shows. A stage opens when a stage
// controller appears or its result goes away again (retry, next stage).
class StageWatch {
public:
    void AfterFrame(HeadlessReport& report, float now) {
        GameManager* manager = GameManager::Instance();
        if (!manager) {
            seen_.Reset();
            return;
        }
        const bool shown = manager->LastResult.bShown;
        if (manager != seen_.Get() || (wasShown_ && !shown)) {
            seen_ = manager;
            openedAt_ = now;
            wasShown_ = false;
            tools_.clear();
            refusals_.clear();
        }
        if (shown && !wasShown_) {
            HeadlessReport::StagePlay play = headless::TakeStage(now - openedAt_);
            play.toolsUsed = tools_;
            play.refusals = refusals_;
            // The attempt's tutorial began in its opening frame, before this
            // watch saw the stage open, so it is kept until the result.
            play.tutorial = tutorial_.Take();
            report.stages.push_back(std::move(play));
        }
        wasShown_ = shown;
    }
    void ToolUsed(std::string name) { tools_.push_back(std::move(name)); }
    void Refused(std::string name) { refusals_.push_back(std::move(name)); }

private:
    Ref<GameManager> seen_;
    headless::TutorialRecorder tutorial_;
    bool wasShown_ = false;
    float openedAt_ = 0.0f;
    std::vector<std::string> tools_, refusals_;
};

}  // namespace

HeadlessReport RunHeadlessFromStart(const HeadlessOptions& options) {
    if (!options.mapFile.empty())
        return Refuse(HeadlessReport::Status::BadInput, "--from-start plays the game's own stages; --map cannot go with it");
    bool bNormal = true;
    int index = 0;
    if (!options.stage.empty() && !ParseStageRef(options.stage, bNormal, index))
        return Refuse(HeadlessReport::Status::BadInput,
                      "--stage wants TYPE:INDEX such as Normal:3, not '" + options.stage + "'");
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!headless::ReadScript(options, commands, error)) return Refuse(HeadlessReport::Status::BadInput, error);

    headless::RunScope scope;
    headless::SaveFolder saves(options.saveDir);
    if (!headless::PrepareRun(options, saves.path(), error)) return Refuse(HeadlessReport::Status::BadInput, error);
    if (!BaseScene::IsRegistered()) return Refuse(HeadlessReport::Status::BadInput, "the base scene is not registered");

    HeadlessReport report;
    report.bFromStart = true;
    Screen::SetSize(1080, 1920);
    BaseScene::Build();
    if (!AppInit::StartupError().empty()) return Refuse(HeadlessReport::Status::BadInput, AppInit::StartupError());
    headless::TakeStoreStatus(report);
    if (headless::StoreIsUnusable(report)) return headless::StoreUnusable(report);
    GameSceneManager* scenes = GameSceneManager::Instance();
    if (!scenes || !scenes->CanChangeScene())
        return Refuse(HeadlessReport::Status::BadInput, "the base scene holds no scene switcher with its screens");
    if (!options.stage.empty()) {
        const eStageType type = bNormal ? eStageType::Normal : eStageType::Challenge;
        if (!GameInfo::Instance().GetStageInfo(type, index))
            return Refuse(HeadlessReport::Status::BadInput, "unknown stage " + options.stage);
        EnterStageOnceTheLobbyIsUp(type, index);
    }

    StageWatch stages;
    float sceneEnteredAt = 0.0f;
    SubscriptionBag listening;
    listening.Add(scenes->SceneEntered.Subscribe([&](const eGameScene& scene) {
        report.scenes.emplace_back(eGameSceneName(scene));
        sceneEnteredAt = Time::time();
    }));
    listening.Add(LobbyUIManager::PageShown.Subscribe(
        [&report](const eLobbyType& page) { report.pages.emplace_back(LobbyTypeName(page)); }));
    listening.Add(Acting::ActingUsed().Subscribe(
        [&stages](const eActing& kind) { stages.ToolUsed(std::string(ActingKindName(kind))); }));
    listening.Add(PopupManager::Instance()->PopupOpened.Subscribe([&](const eButton& id) {
        report.popups.emplace_back(ButtonName(id));
        if (headless::IsRefusal(id)) stages.Refused(std::string(ButtonName(id)));
    }));

    ScriptedInputSource input;
    Input::SetSource(&input);
    ScriptPlayer::Hooks hooks;
    hooks.isEnded = headless::ResultShown;
    hooks.pressPopup = headless::PressPopup;
    hooks.findUiObject = [](const std::string& name, Vector2& at) { return FindClickPoint(name, at); };
    hooks.atOrigin = [&sceneEnteredAt] { return sceneEnteredAt; };
    ScriptPlayer player(std::move(commands), input.tracker(), std::move(hooks));

    float now = 0.0f;
    float scriptEndedAt = -1.0f;
    for (;;) {
        player.BeforeFrame(now);
        if (player.FailedLine() != 0) return Refuse(HeadlessReport::Status::BadInput, player.Failure());
        Engine::Frame(kHeadlessFrameSeconds);
        now = Time::time();
        stages.AfterFrame(report, now);
        if (options.afterFrame && options.afterFrame(now)) break;
        // The game asked to quit: the frame that asked is over, nothing more is played.
        if (Application::IsQuitRequested()) {
            report.bQuit = true;
            break;
        }
        if (player.Finished()) {
            if (scriptEndedAt < 0) scriptEndedAt = now;
            if (options.afterScript ? options.afterScript(now - scriptEndedAt) : !options.afterFrame) break;
        }
        if (now >= options.timeLimit) {
            Input::SetSource(nullptr);
            return Refuse(HeadlessReport::Status::NeverSettled,
                          "the script did not finish within " + std::to_string(static_cast<int>(options.timeLimit)) +
                              " game seconds");
        }
    }
    Input::SetSource(nullptr);
    // A save that failed during play lost part of what the report would claim.
    headless::TakeStoreStatus(report);
    if (headless::StoreIsUnusable(report)) return headless::StoreUnusable(report);
    report.gameSeconds = now;
    GameInfo& info = GameInfo::Instance();
    report.coins = info.GetCoin();
    report.equipped = info.GetSaveEquipCharacter();
    report.owned = info.GetOwnCharacterList();
    report.status = HeadlessReport::Status::Finished;
    return report;
}

namespace headless {

namespace {

nlohmann::ordered_json StageJson(const HeadlessReport::StagePlay& play) {
    nlohmann::ordered_json doc;
    doc["stage"] = play.stage;
    doc["win"] = play.win;
    doc["percent"] = nlohmann::ordered_json::array();
    for (const HeadlessReport::Share& share : play.percent)
        doc["percent"].push_back({{"actor", share.actor}, {"value", share.value}});
    doc["stars"] = play.stars;
    doc["newRecord"] = play.newRecord;
    doc["dots"] = play.dots;
    doc["gameSeconds"] = std::round(static_cast<double>(play.gameSeconds) * 100.0) / 100.0;
    doc["toolsUsed"] = play.toolsUsed;
    doc["refusals"] = play.refusals;
    if (play.tutorial) doc["tutorial"] = TutorialJson(*play.tutorial);
    return doc;
}

}  // namespace

std::string FromStartJson(const HeadlessReport& report) {
    nlohmann::ordered_json doc;
    doc["scenes"] = report.scenes;
    doc["pages"] = report.pages;
    doc["stages"] = nlohmann::ordered_json::array();
    for (const HeadlessReport::StagePlay& play : report.stages) doc["stages"].push_back(StageJson(play));
    doc["coins"] = report.coins;
    doc["equipped"] = report.equipped;
    doc["owned"] = report.owned;
    doc["store"] = report.store;
    doc["popups"] = report.popups;
    doc["quit"] = report.bQuit;
    doc["gameSeconds"] = std::round(static_cast<double>(report.gameSeconds) * 100.0) / 100.0;
    return Dump(doc);
}

std::string FromStartSummary(const HeadlessReport& report) {
    std::ostringstream out;
    out << "scenes:";
    for (const std::string& scene : report.scenes) out << " " << scene;
    out << "\n";
    for (const HeadlessReport::StagePlay& play : report.stages)
        out << "  " << play.stage << ": " << (play.win ? "won" : "lost") << ", " << play.stars << " star"
            << (play.stars == 1 ? "" : "s") << (play.newRecord ? ", new record" : "") << "\n";
    if (report.bQuit) out << "the game was quit\n";
    out << "coins: " << report.coins << ", " << std::round(report.gameSeconds * 100.0f) / 100.0f << " game seconds\n";
    out << "character worn: " << report.equipped << ", owned:";
    for (int idx : report.owned) out << " " << idx;
    out << "\n";
    return out.str();
}

}  // namespace headless

}  // namespace lc
