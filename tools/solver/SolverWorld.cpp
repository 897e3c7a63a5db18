#include "SolverWorld.h"

#include <stdlib.h>

#include <cmath>

#include "content/Content.h"
#include "content/LineMapPrefabs.h"
#include "frame/GameBoot.h"
#include "frame/InputScript.h"
#include "frame/ScriptPlayer.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "linemap/GameMap.h"
#include "linemap/MapPrefab.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/physics/physics.h"
#include "platform/store/device_store.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "screens/PopupManager.h"

namespace lc::solver {

namespace {

// The view once the opening zoom is over: where every solution script's
// first touch lands (GameManager::CamZoomOrigin, the camera at CamInit).
constexpr float kOpenedViewSize = 7.5f;
constexpr Vector3 kCameraAt{0.0f, 0.0f, -10.0f};
// The colour of uncovered lines in the game scene; the map resets to it.
constexpr Color kUncoveredLine{0.42f, 0.44f, 0.5f, 1.0f};
// A tap takes two frames, a drag of no duration three; a tool that has not
// acted after this many has refused.
constexpr int kMaxFramesPerUse = 6;

void ResetEngine() {
    World::Reset();
    Engine::ResetTime();
    Input::SetSource(nullptr);
    Input::Clear();
}

// A frame of no length: touches are read, routines resume, destruction is done;
// no physics step runs and no time passes.
void StillFrame() { Engine::Frame(0.0f); }

}  // namespace

struct SolverWorld::Input {
    ScriptedInputSource source;
    Subscription used;
    int usedCount = 0;
};

SolverWorld::SolverWorld(std::shared_ptr<const MapFileData> map, const std::string& dataDir)
    : data_(std::move(map)), input_(std::make_unique<Input>()) {
    if (!Boot(dataDir)) return;
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    // The stage controller before the map, as the game scene has it.
    GameObject* managerObject = GameObject::Create("GameManager");
    manager_ = managerObject->AddComponent<GameManager>();
    manager_->MeshColor = kUncoveredLine;
    AssignTrailMaterials(*manager_);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(kCameraAt);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kOpenedViewSize;
    // No stage controller camera: the view never moves, and play starts at once
    // when the last tool is done, as it does when the camera stands at its start.
    GameObject::Instantiate(*MapPrefab::MakeMapPrefab(data_));
    lc::Input::SetSource(&input_->source);
    input_->used = Acting::ActingUsed().Subscribe([this](const eActing&) { ++input_->usedCount; });
    StillFrame();  // first frame: the controller and the map set up the attempt
    StillFrame();  // the routines that wait for the map: colour list, dot pool
    if (!GameMap::Instance() || !GameMap::Instance()->bMapLoadEnd) error_ = "the map did not load";
}

SolverWorld::~SolverWorld() {
    input_->used.Dispose();
    ResetEngine();
    InstallDeviceStore(nullptr);
    SetUserDataDir({});
    GameInfo::ResetInstance();
    std::error_code ec;
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
}

bool SolverWorld::Boot(const std::string& dataDir) {
    ResetEngine();
    std::string folder = (std::filesystem::temp_directory_path() / "lineclaim-solver-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        error_ = "no temporary folder for the solver's saves";
        return false;
    }
    saveDir_ = folder;
    BootOptions boot;
    boot.dataDir = dataDir;
    boot.saveDir = saveDir_;
    boot.cloudDir = saveDir_ / "cloud";
    boot.inMemoryStore = true;
    boot.seed = 1;  // as every solution run
    boot.registerContent = RegisterAllContent;
    if (!BootGame(boot, error_)) return false;
    // Silent: a sound started in a frame of no length never ends, and its
    // routine would wait for ever.
    GameInfo::Instance().SaveBGM(false);
    GameInfo::Instance().SaveEffectSound(false);
    return true;
}

GameMap& SolverWorld::map() const { return *GameMap::Instance(); }

eActor SolverWorld::playerColour() const { return manager_->eMyActor; }

bool SolverWorld::ApplyOne(const ToolUse& use) {
    ScriptParseResult parsed = ParseInputScript(use.command);
    if (!parsed.ok() || parsed.commands.size() != 1) return false;
    ScriptPlayer player(std::move(parsed.commands), input_->source.tracker(), {});
    const int before = input_->usedCount;
    for (int frame = 0; frame < kMaxFramesPerUse; ++frame) {
        player.BeforeFrame(0.0f);
        StillFrame();
        if (player.Finished()) break;
    }
    input_->source.tracker().CancelAll();
    return input_->usedCount == before + 1;
}

bool SolverWorld::ApplyPlan(const std::vector<ToolUse>& plan) {
    for (const ToolUse& use : plan)
        if (!ApplyOne(use)) return false;
    return true;
}

bool SolverWorld::Prepare(const std::vector<ToolUse>& plan) {
    // What the last attempt left waiting for frames that never came: the
    // settlement's end, and each source taking its dot away a frame after the
    // start (the retry takes them all away anyway; run now it would take the
    // new attempt's).
    RoutineScheduler& routines = World::Current().Routines();
    routines.StopAll(manager_);
    for (const Ref<LineActor>& actor : map().ActorList)
        if (LineActor* a = actor.Get()) routines.StopAll(a);
    if (PopupManager* popups = PopupManager::InstanceIfExists()) popups->ClearAllPopup();
    manager_->Retry();
    StillFrame();  // colour list and dot pool for the new attempt; the old one is destroyed
    return ApplyPlan(plan);
}

Evaluation SolverWorld::Evaluate(const std::vector<ToolUse>& plan) {
    ++evaluations_;
    Evaluation result;
    if (!Prepare(plan)) return result;
    // With tools left over the dots start as from the in-game start control.
    if (!manager_->bGameStart) manager_->GameStart();
    return RunDots();
}

Evaluation SolverWorld::RunDots() {
    Evaluation result;
    World& world = World::Current();
    const int maxSteps = static_cast<int>(kMaxPlaySeconds / Time::fixedDeltaTime());
    // One physics step as the engine runs it, then the tally of the frame after it.
    for (int step = 0; step < maxSteps && manager_->bGameStart && !manager_->bGameEnd; ++step) {
        world.RunPendingStarts();
        world.RunFixedUpdate();
        Physics::ProcessContacts();
        world.Routines().Run(RoutineScheduler::Phase::FixedStep);
        if (!manager_->bGameEnd) manager_->TallyPercent();
    }
    if (!manager_->bGameEnd) return result;
    // The settlement has fixed the shares; the result is what the game would show.
    manager_->GameEnd();
    world.Routines().StopAll(manager_);
    result.valid = true;
    result.win = manager_->LastResult.bWin;
    result.stars = manager_->LastResult.StarCnt;
    result.player = manager_->LastResult.Percent;
    result.rawPlayer = manager_->GetMyPercent();
    result.dots = static_cast<int>(manager_->MovePointList.size());
    for (int i = 0; i < static_cast<int>(manager_->ActorDistInfo.size()); ++i) {
        const int p = static_cast<int>(manager_->GetPercent_Round(i));
        result.percent.push_back(p);
        if (i > 0) result.bestOther = std::max(result.bestOther, p);
    }
    return result;
}

}  // namespace lc::solver
