#pragma once
// The game service on the platform's own service (GameServicePlatform): sign-in,
// boards and achievements, and the cloud save as one saved game per file name.
// In this build the platform's service is the local profile service
// (LocalGameService, docs/game-service.md).

#include "services/GameServiceImpl.h"

namespace lc::GPGS {

class PlayGameService : public GameServiceImpl {
public:
    // Configures the platform's service (saved games with CloudSave, debug log
    // on) and makes it the active one.
    void Initialize(EServiceFlag serviceFlag) override;
    void Logout() override;
    void ShowLeaderBoard(const std::string& id, Action onLogin) override;
    void SaveToCloud(const std::string& dataToSave, const std::string& filename, ResultAction onFinish) override;
    void LoadFromCloud(const std::string& filename, ResultTextAction onFinish) override;
    void UnlockAchievement(const std::string& achievementID, float progress, ResultAction onFinish) override;

    // Opens the saved game and reads it: Success with its text, else Fail with none.
    void LoadData(const std::string& filename, ResultTextAction onFinish);
};

}  // namespace lc::GPGS
