#pragma once
// Helpers of the game-service layer: UTF-8 text to bytes and back, calling
// optional callbacks, and running a callback one frame later on a keeper object
// ("GameServiceObj") that lives across scene changes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Extension.h"
#include "platform/component.h"
#include "services/GameServiceResult.h"

namespace lc {
class GameObject;
}

namespace lc::GameService::Common {

class GameServiceCommon {
public:
    static constexpr std::string_view KeeperName = "GameServiceObj";

    static std::vector<uint8_t> StringToBytes(std::string_view text);
    // Bytes decoded as UTF-8; a sequence that is not UTF-8 becomes U+FFFD.
    static std::string BytesToString(const std::vector<uint8_t>& bytes);

    // Calls the action with its zero to four arguments when it is present.
    template <typename Action, typename... Args>
        requires(sizeof...(Args) <= 4)
    static void SafeInvoke(const Action& action, Args&&... args) {
        Extension::SafeInvoke(action, std::forward<Args>(args)...);
    }

    // Runs the action on the next frame.
    static void DoDealyedAction(Action action);

    // The keeper object, created on demand with its GameServiceBehaviour.
    static GameObject* KeeperObject();
};

// Keeps the keeper object alive across scene changes and runs the delayed actions.
class GameServiceBehaviour : public Component {
protected:
    void Awake() override;
};

}  // namespace lc::GameService::Common

namespace lc::AGC {

// Keeps its object alive across scene changes.
class GameCenterBehaviour : public Component {
protected:
    void Awake() override;
};

}  // namespace lc::AGC
