#include "frame/GameBoot.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <system_error>

#include "frame/AppInit.h"
#include "frame/SoundManager.h"
#include "frame/packages/StagePackages.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameText.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/LanguageCode.h"
#include "platform/audio_wav.h"
#include "platform/paths.h"
#include "platform/png_sprites.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/store/sqlite_device_store.h"
#include "platform/time.h"
#include "platform/ui/focus_navigator.h"
#include "services/AdsManager.h"
#include "services/GameServiceManager.h"
#include "services/GameServiceSettings.h"

namespace lc {

bool FindDataDir(const std::filesystem::path& executable, std::filesystem::path& dir) {
    if (Resources::LocateDataDir(executable)) {
        dir = Resources::DataDir();
        return true;
    }
    std::error_code ec;
    std::filesystem::path at = std::filesystem::weakly_canonical(executable, ec).parent_path();
    for (int up = 0; up < 4 && !at.empty(); ++up, at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "data" / "csv", ec)) {
            dir = at / "data";
            return true;
        }
        if (at == at.parent_path()) break;
    }
    return false;
}

namespace {

// The game plays on without its texts (every lookup reads as a missing id), but
// the player must learn why every button is blank, whatever the log keeps.
void ReportMissingTexts(const std::filesystem::path& dataDir) {
    std::string problem;
    if (GameTextManager::Instance().TextsLoaded(problem)) return;
    const std::filesystem::path file = dataDir / "csv" / (std::string(GameText::ResourceName) + ".csv");
    std::error_code ec;
    if (problem.empty()) problem = std::filesystem::exists(file, ec) ? "it cannot be read" : "there is no such file";
    const std::string line = "lineclaim: the game texts could not be loaded from " + file.string() + ": " + problem +
                             "; the game goes on with those texts blank\n";
    std::fputs(line.c_str(), stderr);
}

// What PrepareBoot learnt that the start-up sequence needs.
struct PreparedBoot {
    ELanguage language = ELanguage::None;
    std::filesystem::path dataDir;
};

PreparedBoot& Prepared() {
    static PreparedBoot prepared;
    return prepared;
}

}  // namespace

bool PrepareBoot(const BootOptions& options, std::string& error) {
    ELanguage language = ELanguage::None;
    if (!options.language.empty() && !ParseLanguageCode(options.language, language)) {
        error = UnknownLanguageMessage(options.language);
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.dataDir / "csv", ec)) {
        error = "no game tables in " + options.dataDir.string() + " (expected a csv folder there)";
        return false;
    }
    Resources::SetDataDir(options.dataDir);
    if (!options.saveDir.empty()) SetUserDataDir(options.saveDir);
    SetCloudFolderOverride(options.cloudDir);
    std::filesystem::create_directories(UserDataDir(), ec);
    if (options.inMemoryStore)
        InstallDeviceStore(nullptr);
    else
        InstallDeviceStore(std::make_unique<SqliteDeviceStore>(UserDataDir() / "device_store.db"));
    InstallRandomSource(RandomSource(options.seed.value_or(RandomSource::kDefaultSeed)));
    RegisterWavClipLoader();
    InstallPngSpriteLoader();
    // Before anything is built: the base scene itself is content.
    if (options.registerContent) options.registerContent();
    Prepared() = PreparedBoot{language, options.dataDir};
    return true;
}

bool RunStartupSequence(std::string& error) {
    AppInit::MakeCallbacks();
    Time::SetTargetFrameRate(120);
    GameDataGenerator tables;
    tables.Unload();
    try {
        if (!tables.Initialize(AppInit::loadTextDel)) {
            error = "the game tables could not be loaded from " + (Prepared().dataDir / "csv").string();
            return false;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Extra challenge stages of the stored content packages join the table before the stage lists are built.
    AddStoredStagePackages();
    GameInfo::ResetInstance();
    GameInfo& info = GameInfo::Instance();
    info.Init();
    if (Prepared().language != ELanguage::None) info.ChangeLanguage(Prepared().language);
    // The keyboard focus reads the screens in the game's direction (Tab from the right in Arabic).
    FocusNavigator::SetRightToLeftSource(
        [] { return GameInfo::Instance().gameLanguage.Value() == ELanguage::Arabic; });
    ReportMissingTexts(Prepared().dataDir);
    // The advertisement network starts with the application's id; the scene
    // manager's CheckRewardAd keeps a video loaded from then on.
    AdsManager::Instance()->Init();
    SoundManager::Instance()->Init();
    GameServiceManager::Instance().Initialize(AppInit::showLoginRetryAction, AppInit::showLoginNeededAction,
                                              EServiceFlag::CloudSave);
    return true;
}

bool BootGame(const BootOptions& options, std::string& error) {
    return PrepareBoot(options, error) && RunStartupSequence(error);
}

}  // namespace lc
