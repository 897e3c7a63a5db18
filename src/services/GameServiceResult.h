#pragma once
// The outcome every game-service callback receives, and the callback shapes.

#include <functional>
#include <string>
#include <string_view>

namespace lc::GameService::Common {

enum class EResult : int {
    Success = 0,
    Fail = 1,           // the service reported a failure
    LoginDisabled = 2,  // not signed in and sign-in was declined or is switched off
    NotExistFile = 3,   // the cloud save file does not exist
};

// "Success", "Fail", "LoginDisabled", "NotExistFile".
std::string_view EResultName(EResult result);

using Action = std::function<void()>;
using ResultAction = std::function<void(EResult)>;
// The result with a text: the player id after a sign-in, the data after a load.
using ResultTextAction = std::function<void(EResult, const std::string&)>;

}  // namespace lc::GameService::Common

namespace lc {

// What the service is configured with (GameServiceManager::EServiceFlag).
enum class EServiceFlag : int {
    None = 0,
    CloudSave = 1,  // saved games enabled
};

}  // namespace lc
