#include "app/WindowMode.h"

#include <cstdio>
#include <memory>
#include <string>

#include "content/Content.h"
#include "frame/AppInit.h"
#include "frame/BaseScene.h"
#include "frame/FirstStage.h"
#include "frame/GameBoot.h"
#include "frame/GameSceneManager.h"
#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources_prefab.h"
#include "platform/store/device_store.h"
#include "platform/scene.h"
#include "platform/sdl/run_windowed.h"
#include "platform/sdl/sdl_mixer_backend.h"
#include "platform/world.h"
#include "screens/StoreNotice.h"

namespace lc {

namespace {

int Refuse(const std::string& why) {
    std::fprintf(stderr, "lineclaim: %s\n", why.c_str());
    return 2;
}

void StartAudio() {
    std::string error;
    std::unique_ptr<AudioBackend> backend = CreateSdlMixerBackend(error);
    if (!backend) {
        std::fprintf(stderr, "lineclaim: no sound (%s); playing silently\n", error.c_str());
        return;
    }
    Audio::SetBackend(std::move(backend));
}

// A store that was damaged or cannot be written is told on standard error and,
// once, to the player, who then plays on; the notice keeps a "not being saved"
// mark up for as long as that is so.
void ShowStoreNotice() {
    const std::string problem = StoreProblem(CurrentDeviceStore().Status());
    if (!problem.empty()) std::fprintf(stderr, "lineclaim: %s\n", problem.c_str());
    if (PrefabPtr notice = Resources::LoadPrefab(StoreNotice::kResource))
        GameObject::DontDestroyOnLoad(GameObject::Instantiate(*notice));
}

// The shipped start: the base scene, whose start-up object runs the start-up
// sequence and whose scene switcher opens on the logo.
bool StartWholeGame(const BootOptions& boot, std::string& error) {
    if (!PrepareBoot(boot, error)) return false;
    if (!BaseScene::Build()) {
        error = "the base scene is not registered";
        return false;
    }
    error = AppInit::StartupError();
    return error.empty();
}

// A development launch straight into one stage: no logo and no lobby (going
// home says so); the stage's progress is kept.
bool StartOneStage(const BootOptions& boot, eStageType type, int index, const std::string& stage, std::string& error) {
    if (!BootGame(boot, error)) return false;
    GameInfo& info = GameInfo::Instance();
    if (!info.GetStageInfo(type, index)) {
        error = "unknown stage " + stage;
        return false;
    }
    // Only once the arguments and the data are known good: a refusal must not
    // come after the sound library's own messages.
    StartAudio();
    GameObject::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    info.SetCurrentSelectedStage(type, index);
    SoundManager::Instance()->InitForGame();
    if (!SceneManager::LoadSceneAdditive("Game")) {
        error = "the game scene could not be loaded";
        return false;
    }
    return true;
}

}  // namespace

int RunWindowMode(const CommandLine& options, const char* executable) {
    BootOptions boot;
    boot.saveDir = options.saveDir;
    boot.cloudDir = options.cloudDir;
    boot.seed = options.seed;
    boot.language = options.lang;
    boot.registerContent = RegisterAllContent;
    if (!options.dataDir.empty()) boot.dataDir = options.dataDir;
    else if (!FindDataDir(executable, boot.dataDir))
        return Refuse("no data folder found next to the executable; name one with --data-dir");

    bool normal = true;
    int index = 0;
    if (!options.stage.empty()) ParseStageRef(options.stage, normal, index);
    const eStageType type = normal ? eStageType::Normal : eStageType::Challenge;

    // The shipped game keeps only exceptions in its log.
    Debug::SetThreshold(LogLevel::Exception);
    std::string error;
    if (options.fromStart || options.stage.empty()) {
        if (!StartWholeGame(boot, error)) return Refuse(error);
        if (!options.stage.empty()) {
            if (!GameInfo::Instance().GetStageInfo(type, index)) return Refuse("unknown stage " + options.stage);
            EnterStageOnceTheLobbyIsUp(type, index);
        }
        // Only once the arguments and the data are known good: a refusal must
        // not come after the sound library's own messages.
        StartAudio();
    } else if (!StartOneStage(boot, type, index, options.stage, error)) {
        return Refuse(error);
    }
    ShowStoreNotice();

    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    if (options.renderer == "gpu") window.renderer = WindowRenderer::Gpu;
    if (options.renderer == "software") window.renderer = WindowRenderer::Software;
    const int status = RunWindowed(window);
    // Whatever screen the window was closed on: the screens go first (what they
    // store on the way out is written), then the device store is closed.
    World::Reset();
    InstallDeviceStore(nullptr);
    if (status != 0) {
        std::fprintf(stderr,
                     "lineclaim: no window could be opened (no display?). The game also plays without one:\n"
                     "  lineclaim --headless --stage Normal:0 --script FILE --json\n"
                     "  lineclaim --screenshot out.png --stage Normal:0\n");
        return 1;
    }
    return 0;
}

}  // namespace lc
