#include "frame/HeadlessRunParts.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "frame/AppInit.h"
#include "frame/GameBoot.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/link_opener.h"
#include "platform/paths.h"
#include "platform/store/device_store.h"
#include "linemap/authoring/StageNames.h"
#include "platform/world.h"
#include "screens/PopupManager.h"

namespace lc::headless {

SaveFolder::SaveFolder(const std::filesystem::path& given) {
    if (!given.empty()) {
        path_ = given;
    } else {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("lineclaim-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        owned_ = true;
    }
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
}

SaveFolder::~SaveFolder() {
    if (!owned_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

RunScope::~RunScope() {
    Reset();
    Links::SetOpener(nullptr);  // the desktop's browser again
    InstallDeviceStore(nullptr);
    SetUserDataDir({});
    GameInfo::ResetInstance();
}

void RunScope::Reset() {
    World::Reset();
    Engine::ResetTime();
    Input::SetSource(nullptr);
    Input::Clear();
    // A quit asked for by an earlier run must not end this one.
    Application::ClearQuitRequest();
    AppInit::ResetForNewWorld();
    // A scripted run records the pages it would open (the social link, store
    // pages) instead of starting the desktop's browser.
    Links::SetOpener(std::make_unique<RecordingLinkOpener>());
}

HeadlessReport Refuse(HeadlessReport::Status status, std::string why) {
    HeadlessReport report;
    report.status = status;
    report.error = std::move(why);
    return report;
}

bool ReadScript(const HeadlessOptions& options, std::vector<ScriptCommand>& commands, std::string& error) {
    std::string text;
    const std::string name = options.scriptFile.empty() ? "script" : options.scriptFile.string();
    if (options.scriptText) {
        text = *options.scriptText;
    } else {
        std::ifstream in(options.scriptFile, std::ios::binary);
        if (!in) {
            error = "cannot read the script " + name;
            return false;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    ScriptParseResult parsed = ParseInputScript(text);
    if (!parsed.ok()) {
        error = name + ": " + parsed.error;
        return false;
    }
    commands = std::move(parsed.commands);
    return true;
}

void TakeStoreStatus(HeadlessReport& report) {
    const StoreStatus status = CurrentDeviceStore().Status();
    report.store = std::string(StoreStateName(status.state));
    report.storeProblem = StoreProblem(status);
}

bool StoreIsUnusable(const HeadlessReport& report) { return report.store == StoreStateName(StoreState::Unusable); }

HeadlessReport StoreUnusable(const HeadlessReport& report) {
    HeadlessReport refused = Refuse(HeadlessReport::Status::StoreUnusable, report.storeProblem);
    refused.store = report.store;
    refused.storeProblem = report.storeProblem;
    return refused;
}

bool PrepareRun(const HeadlessOptions& options, const std::filesystem::path& saveDir, std::string& error) {
    BootOptions boot;
    boot.dataDir = options.dataDir;
    boot.saveDir = saveDir;
    boot.cloudDir = options.cloudDir;
    boot.inMemoryStore = options.inMemoryStore;
    boot.seed = options.seed;
    boot.language = options.lang;
    boot.registerContent = options.registerContent;
    return PrepareBoot(boot, error);
}

bool ResultShown() {
    const GameManager* manager = GameManager::Instance();
    return manager && manager->LastResult.bShown;
}

namespace {

// "Normal:3" for the stage being played; empty for a map played directly.
std::string StageLabel() {
    const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo;
    if (stage) return std::string(StageTypeName(stage->StageType)) + ":" + std::to_string(stage->StageIdx);
    return {};
}

}  // namespace

HeadlessReport::StagePlay TakeStage(float seconds) {
    const GameManager& manager = *GameManager::Instance();
    HeadlessReport::StagePlay play;
    play.stage = StageLabel();
    play.win = manager.LastResult.bWin;
    play.stars = manager.LastResult.StarCnt;
    play.newRecord = manager.LastResult.bNewRecord;
    play.dots = static_cast<int>(manager.MovePointList.size());
    play.gameSeconds = seconds;
    for (int i = 0; i < static_cast<int>(manager.ActorDistInfo.size()); ++i)
        play.percent.push_back(
            {std::string(ActorName(manager.GetActor(i))), static_cast<int>(manager.GetPercent_Round(i))});
    return play;
}

TutorialRecorder::TutorialRecorder() {
    subscription_ = TutorialManager::StepShown().Subscribe([this](const TutorialStepShown& shown) {
        if (shown.step.empty()) {
            run_ = TutorialSteps{std::string(TutorialTypeName(shown.type)), {}};
        } else if (run_) {
            run_->steps.push_back(shown.step);
        }
    });
}

nlohmann::ordered_json TutorialJson(const TutorialSteps& tutorial) {
    nlohmann::ordered_json doc;
    doc["type"] = tutorial.type;
    doc["steps"] = tutorial.steps;
    return doc;
}

bool IsRefusal(eButton id) { return id == eButton::NotPutIn || id == eButton::NotCut || id == eButton::NotJoin; }

bool PressPopup(const std::string& id, bool ok) {
    const std::optional<eButton> button = ButtonFromName(id);
    PopupManager* popups = PopupManager::InstanceIfExists();
    return button && popups && popups->PressPopupButton(*button, ok);
}

std::string Dump(const nlohmann::ordered_json& doc) {
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace lc::headless
