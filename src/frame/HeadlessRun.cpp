#include "frame/HeadlessRun.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "frame/CommandLine.h"
#include "frame/GameBoot.h"
#include "frame/GameSceneManager.h"
#include "frame/HeadlessRunParts.h"
#include "frame/InputScript.h"
#include "frame/ScriptPlayer.h"
#include "frame/SoundManager.h"
#include "frame/UiClickTarget.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "linemap/MapFile.h"
#include "linemap/MapPrefab.h"
#include "linemap/authoring/StageNames.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

using namespace headless;

constexpr const char* kGameScene = "Game";

bool LoadGameData(const HeadlessOptions& options, const std::filesystem::path& saveDir, std::string& error) {
    if (!headless::PrepareRun(options, saveDir, error) || !RunStartupSequence(error)) return false;
    if (!SceneManager::IsRegistered(kGameScene)) {
        error = "the game scene is not registered";
        return false;
    }
    SoundManager::Instance()->InitForGame();
    return true;
}

// The tutorial the stage table gives the normal stage that plays this map.
eTutorialType TutorialOfMap(const std::string& mapName) {
    for (const StageInfoPtr& stage : GameInfo::Instance().NormalStageInfoList)
        if (stage && stage->StageName == mapName) return stage->TutorialType;
    return eTutorialType::None;
}

// Selects the stage (a normal launch, with the scene switcher present) or places
// the map file (a development launch). Returns the stage's label and, for a
// stage of the table, the map resource the game will load for it.
bool OpenStage(const HeadlessOptions& options, std::string& label, std::string& mapName, std::string& error) {
    if (!options.mapFile.empty()) {
        auto data = std::make_shared<MapFileData>();
        if (!MapFile::Read(options.mapFile, *data, error)) return false;
        label = data->name;
        SceneManager::LoadSceneAdditive(kGameScene);
        SceneManager::SetActiveScene(kGameScene);
        // A map of a tutorial stage plays with its tutorial, as the stage would.
        if (GameManager* manager = GameManager::Instance()) manager->TutorialType = TutorialOfMap(data->name);
        GameObject::Instantiate(*MapPrefab::MakeMapPrefab(data));
        return true;
    }
    bool normal = true;
    int index = 0;
    if (!ParseStageRef(options.stage, normal, index)) {
        error = "--stage wants TYPE:INDEX such as Normal:3, not '" + options.stage + "'";
        return false;
    }
    const eStageType type = normal ? eStageType::Normal : eStageType::Challenge;
    GameInfo& info = GameInfo::Instance();
    if (!info.GetStageInfo(type, index)) {
        const size_t count = normal ? info.NormalStageInfoList.size() : info.ChallengeStageInfoList.size();
        error = "unknown stage " + options.stage + ": there are " + std::to_string(count) + " " +
                std::string(StageTypeName(type)) + " stages, numbered from 0";
        return false;
    }
    label = options.stage;
    mapName = info.GetStageName(type, index);
    GameObject::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    info.SetCurrentSelectedStage(type, index);
    SceneManager::LoadSceneAdditive(kGameScene);
    return true;
}

// Why the stage came up without its map, naming where the map was looked for.
std::string MapLoadFailure(const std::string& mapName) {
    std::string text = "the stage's map could not be loaded";
    if (mapName.empty()) return text;
    const std::filesystem::path file = MapPrefab::MapFileOf(mapName);
    text += " (resource " + mapName + ", file " + file.string() + "): ";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return text + "there is no such file";
    MapFileData data;
    std::string why;
    if (!MapFile::Read(file, data, why)) return text + why;
    return text + "the file holds map '" + data.name + "'";
}

void TakeResult(HeadlessReport& report, float now) {
    const GameManager& manager = *GameManager::Instance();
    report.win = manager.LastResult.bWin;
    report.stars = manager.LastResult.StarCnt;
    report.newRecord = manager.LastResult.bNewRecord;
    report.dots = static_cast<int>(manager.MovePointList.size());
    report.gameSeconds = now;
    report.percent.clear();
    for (int i = 0; i < static_cast<int>(manager.ActorDistInfo.size()); ++i)
        report.percent.push_back(
            {std::string(ActorName(manager.GetActor(i))), static_cast<int>(manager.GetPercent_Round(i))});
}

}  // namespace

HeadlessReport RunHeadless(const HeadlessOptions& options) {
    if (options.fromStart) return RunHeadlessFromStart(options);
    if (options.stage.empty() == options.mapFile.empty())
        return Refuse(HeadlessReport::Status::BadInput, "a headless run needs exactly one of a stage or a map file");
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ReadScript(options, commands, error)) return Refuse(HeadlessReport::Status::BadInput, error);

    RunScope scope;
    SaveFolder saves(options.saveDir);
    if (!LoadGameData(options, saves.path(), error)) return Refuse(HeadlessReport::Status::BadInput, error);

    HeadlessReport report;
    TakeStoreStatus(report);
    if (StoreIsUnusable(report)) return StoreUnusable(report);
    std::vector<Subscription> listening;
    listening.push_back(Acting::ActingUsed().Subscribe(
        [&report](const eActing& kind) { report.toolsUsed.emplace_back(ActingKindName(kind)); }));
    listening.push_back(PopupManager::Instance()->PopupOpened.Subscribe([&report](const eButton& id) {
        report.popups.emplace_back(ButtonName(id));
        if (IsRefusal(id)) report.refusals.emplace_back(ButtonName(id));
    }));
    TutorialRecorder tutorial;
    Screen::SetSize(1080, 1920);
    const auto opened = std::chrono::steady_clock::now();
    std::string mapName;
    if (!OpenStage(options, report.stage, mapName, error)) return Refuse(HeadlessReport::Status::BadInput, error);

    ScriptedInputSource input;
    Input::SetSource(&input);
    ScriptPlayer::Hooks hooks;
    hooks.isEnded = ResultShown;
    hooks.pressPopup = PressPopup;
    hooks.findUiObject = [](const std::string& name, Vector2& at) { return FindClickPoint(name, at); };
    ScriptPlayer player(std::move(commands), input.tracker(), std::move(hooks));

    bool bSettled = false;
    float now = 0.0f;
    for (int frame = 0;; ++frame) {
        player.BeforeFrame(now);
        if (player.FailedLine() != 0) return Refuse(HeadlessReport::Status::BadInput, player.Failure());
        Engine::Frame(kHeadlessFrameSeconds);
        now = Time::time();
        if (frame == 0 && !GameMap::Instance())
            return Refuse(HeadlessReport::Status::NeverSettled, MapLoadFailure(mapName));
        if (!bSettled && ResultShown()) {
            TakeResult(report, now);
            report.playWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
            bSettled = true;
        }
        if (options.afterFrame && options.afterFrame(now)) break;
        if (bSettled && player.Finished() && !options.afterFrame) break;
        if (now >= options.timeLimit) {
            report.status = HeadlessReport::Status::NeverSettled;
            report.error = bSettled ? "the script did not finish within " : "the stage did not settle within ";
            report.error += std::to_string(static_cast<int>(options.timeLimit)) + " game seconds";
            report.tutorial = tutorial.Current();
            Input::SetSource(nullptr);
            return report;
        }
    }
    Input::SetSource(nullptr);
    // Everything the script stayed to see, the closing step included.
    report.tutorial = tutorial.Current();
    // A save that failed during play lost part of what the report would claim.
    TakeStoreStatus(report);
    if (StoreIsUnusable(report)) return StoreUnusable(report);
    report.status = HeadlessReport::Status::Finished;
    return report;
}

HeadlessOptions HeadlessOptionsFrom(const CommandLine& options) {
    HeadlessOptions run;
    run.fromStart = options.fromStart;
    run.stage = options.stage;
    run.mapFile = options.mapFile;
    run.scriptFile = options.scriptFile;
    run.dataDir = options.dataDir;
    run.saveDir = options.saveDir;
    run.cloudDir = options.cloudDir;
    run.seed = options.seed;
    run.lang = options.lang;
    run.timeLimit = options.timeLimit;
    return run;
}

std::string HeadlessReportJson(const HeadlessReport& report) {
    nlohmann::ordered_json doc;
    if (report.status != HeadlessReport::Status::Finished) {
        doc["error"] = report.error;
        if (!report.store.empty()) doc["store"] = report.store;
        return Dump(doc);
    }
    if (report.bFromStart) return FromStartJson(report);
    doc["stage"] = report.stage;
    doc["win"] = report.win;
    doc["percent"] = nlohmann::ordered_json::array();
    for (const HeadlessReport::Share& share : report.percent)
        doc["percent"].push_back({{"actor", share.actor}, {"value", share.value}});
    doc["stars"] = report.stars;
    doc["newRecord"] = report.newRecord;
    doc["store"] = report.store;
    doc["dots"] = report.dots;
    doc["gameSeconds"] = std::round(static_cast<double>(report.gameSeconds) * 100.0) / 100.0;
    doc["toolsUsed"] = report.toolsUsed;
    doc["refusals"] = report.refusals;
    doc["popups"] = report.popups;
    if (report.tutorial) doc["tutorial"] = TutorialJson(*report.tutorial);
    return Dump(doc);
}

std::string HeadlessReportSummary(const HeadlessReport& report) {
    if (report.status != HeadlessReport::Status::Finished) return "lineclaim: " + report.error + "\n";
    if (report.bFromStart) return FromStartSummary(report);
    std::ostringstream out;
    out << report.stage << ": " << (report.win ? "won" : "lost") << ", " << report.stars << " star"
        << (report.stars == 1 ? "" : "s") << (report.newRecord ? ", new record" : "") << "\n";
    for (const HeadlessReport::Share& share : report.percent) out << "  " << share.actor << " " << share.value << " %\n";
    out << "  " << report.dots << " dots, " << std::round(report.gameSeconds * 100.0f) / 100.0f << " game seconds\n";
    out << "  tools used:";
    for (const std::string& tool : report.toolsUsed) out << " " << tool;
    out << (report.toolsUsed.empty() ? " none" : "") << "\n";
    if (report.tutorial) {
        out << "  tutorial " << report.tutorial->type << ":";
        for (const std::string& step : report.tutorial->steps) out << " " << step;
        out << "\n";
    }
    if (!report.refusals.empty()) {
        out << "  refused:";
        for (const std::string& r : report.refusals) out << " " << r;
        out << "\n";
    }
    return out.str();
}

}  // namespace lc
