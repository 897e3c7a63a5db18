#include "services/GameServicePlatform.h"

#include "services/LocalGameService.h"

namespace lc {

namespace {

std::unique_ptr<GameServicePlatform>& Slot() {
    static std::unique_ptr<GameServicePlatform> platform;
    return platform;
}

}  // namespace

std::string_view SavedGameStatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::NotSignedIn: return "NotSignedIn";
        case SavedGameStatus::Disabled: return "Disabled";
        case SavedGameStatus::BadInput: return "BadInput";
        case SavedGameStatus::NotOpen: return "NotOpen";
        case SavedGameStatus::DamagedFile: return "DamagedFile";
        case SavedGameStatus::StorageError: return "StorageError";
    }
    return "Unknown";
}

GameServicePlatform& GameServicePlatform::Active() {
    if (!Slot()) Slot() = std::make_unique<LocalGameService>(LocalGameService::Options{});
    return *Slot();
}

void GameServicePlatform::Activate(std::unique_ptr<GameServicePlatform> platform) { Slot() = std::move(platform); }

GameServicePlatform* GameServicePlatform::ActiveIfAny() { return Slot().get(); }

}  // namespace lc
