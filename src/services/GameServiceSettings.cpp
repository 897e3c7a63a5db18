/*
 * Loads the game service's settings once, keeps them for the process and works out from them which
 * folder stands for the cloud. Current fills a shared slot from the JSON resource on first use,
 * while Reload and Install replace its content. CloudFolder asks a separate override slot first
 * and goes to the settings when that slot is empty. A reference from Current points into the slot,
 * so it must not be held across Reload or Install.
 */
#include "services/GameServiceSettings.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/environment.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/resources.h"

namespace lc {

namespace {

std::unique_ptr<GameServiceSettings>& Slot() {
    static std::unique_ptr<GameServiceSettings> settings;
    return settings;
}

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// Hands back the defaults when the resource is missing or refused, since Parse fills the settings
// at its very end.
GameServiceSettings ReadResource() {
    GameServiceSettings settings;
    const std::optional<std::string> text = Resources::LoadText(GameServiceSettings::ResourcePath);
    std::string error;
    if (!text)
        Debug::LogWarning("Game service settings \"" + std::string(GameServiceSettings::ResourcePath) +
                          "\" not found; sign-in never prompts and the cloud folder is the default");
    else if (!GameServiceSettings::Parse(*text, settings, error))
        Debug::LogError("Game service settings \"" + std::string(GameServiceSettings::ResourcePath) +
                        "\" refused: " + error);
    return settings;
}

std::filesystem::path HomeFolder() {
    const std::optional<std::string> home = ProcessEnvironment()("HOME");
    return home && !home->empty() ? std::filesystem::path(*home) : std::filesystem::path();
}

}  // namespace

const GameServiceSettings& GameServiceSettings::Current() {
    if (!Slot()) Slot() = std::make_unique<GameServiceSettings>(ReadResource());
    return *Slot();
}

void GameServiceSettings::Reload() { Slot() = std::make_unique<GameServiceSettings>(ReadResource()); }

void GameServiceSettings::Install(GameServiceSettings settings) {
    Slot() = std::make_unique<GameServiceSettings>(std::move(settings));
}

// Strict on purpose: an unknown key or a wrong type refuses the whole text, so a misspelt key is
// reported and not ignored. A missing key keeps its default; "{}" is valid.
bool GameServiceSettings::Parse(std::string_view text, GameServiceSettings& out, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    GameServiceSettings read;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "login_prompts") {
            if (!it->is_boolean()) {
                error = "\"login_prompts\" is not true or false";
                return false;
            }
            read.LoginPrompts = it->get<bool>();
        } else if (it.key() == "cloud_folder") {
            if (!it->is_string()) {
                error = "\"cloud_folder\" is not a string";
                return false;
            }
            read.CloudFolder = it->get<std::string>();
        } else {
            error = "unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    out = std::move(read);
    return true;
}

// With HOME=/home/p, "~/sync" gives /home/p/sync, "sync" gives the save folder's sync, and
// "/mnt/sync" stays as it is.
std::filesystem::path CloudFolder() {
    if (!Override().empty()) return Override();
    const std::string& configured = GameServiceSettings::Current().CloudFolder;
    if (configured.empty()) return UserDataDir() / "cloud";
    if (configured.starts_with("~/")) {
        const std::filesystem::path home = HomeFolder();
        if (!home.empty()) return home / configured.substr(2);
    }
    // Also reached by a "~/" path when HOME is unset or empty; it then counts as relative.
    const std::filesystem::path folder(configured);
    return folder.is_absolute() ? folder : UserDataDir() / folder;
}

void SetCloudFolderOverride(std::filesystem::path folder) {
    std::error_code ec;
    // Fixed to the current folder now, so a later change of the working directory does not move
    // the cloud.
    if (!folder.empty() && folder.is_relative()) folder = std::filesystem::absolute(folder, ec);
    Override() = std::move(folder);
}

}  // namespace lc
