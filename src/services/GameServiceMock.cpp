#include "services/GameServiceMock.h"

#include "services/GameServiceCommon.h"

namespace lc::GameService {

using Common::GameServiceCommon;

void GameServiceMock::ShowLeaderBoard(const std::string&, Action onLogin) { GameServiceCommon::SafeInvoke(onLogin); }

void GameServiceMock::SaveToCloud(const std::string&, const std::string&, ResultAction onFinish) {
    GameServiceCommon::SafeInvoke(onFinish, EResult::Success);
}

void GameServiceMock::LoadFromCloud(const std::string&, ResultTextAction onFinish) {
    GameServiceCommon::SafeInvoke(onFinish, EResult::Fail, std::string());
}

void GameServiceMock::UnlockAchievement(const std::string&, float, ResultAction onFinish) {
    GameServiceCommon::SafeInvoke(onFinish, EResult::Success);
}

}  // namespace lc::GameService
