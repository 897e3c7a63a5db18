#pragma once
// The outcome every game-service callback receives.

#include <functional>

namespace lc::GameService::Common {

enum class EResult : int {
    Success = 0,
    Fail = 1,           // the service reported a failure
    LoginDisabled = 2,  // not signed in and sign-in was declined or is switched off
    NotExistFile = 3,   // the cloud save file does not exist
};

using ResultAction = std::function<void(EResult)>;

}  // namespace lc::GameService::Common
