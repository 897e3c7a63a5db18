#pragma once
// A game service that needs no service: boards only answer the sign-in
// callback, saves succeed and go nowhere, loads fail, achievements succeed.

#include "services/GameServiceImpl.h"

namespace lc::GameService {

class GameServiceMock : public GameServiceImpl {
public:
    void ShowLeaderBoard(const std::string& id, Action onLogin) override;
    void SaveToCloud(const std::string& dataToSave, const std::string& filename, ResultAction onFinish) override;
    void LoadFromCloud(const std::string& filename, ResultTextAction onFinish) override;
    void UnlockAchievement(const std::string& achievementID, float progress, ResultAction onFinish) override;
};

}  // namespace lc::GameService
