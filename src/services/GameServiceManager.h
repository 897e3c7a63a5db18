#pragma once
// The facade through which the game reaches the platform game service. It owns
// the one service implementation; until one is set (at start-up), nobody is
// signed in and nothing is sent.

#include <memory>

#include "common/Singleton.h"
#include "services/GameServiceImpl.h"

namespace lc {

class GameServiceManager : public Singleton<GameServiceManager> {
public:
    // The implementation in use, or null before start-up has set one.
    GameServiceImpl* Service() const { return gameServiceImpl_.get(); }
    // An implementation exists and reports the player signed in.
    bool IsLogin() const { return gameServiceImpl_ && gameServiceImpl_->IsLogin(); }

    // Replaces the implementation (start-up; tests install a fake).
    void SetServiceImpl(std::unique_ptr<GameServiceImpl> impl) { gameServiceImpl_ = std::move(impl); }

private:
    std::unique_ptr<GameServiceImpl> gameServiceImpl_;
};

}  // namespace lc
