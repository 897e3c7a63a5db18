#pragma once
// One screen of the game (logo, title, opening, lobby, game): a component on
// an object of the base scene. Entering the screen activates its object and
// leaving deactivates it, so whatever the screen starts on itself ends with it.
//
// FadeOutTime decides how the screen is left: 0 or less fades the screen out
// to FadeOutColor first; above 0 leaves it at once.

#include <memory>
#include <string>
#include <string_view>

#include "common/GameSceneTypes.h"
#include "platform/component.h"
#include "platform/math.h"

namespace lc {

class GameScene : public Component {
public:
    float fadeOutTime = 0.0f;
    Color FadeOutColor = Color::white();

    float FadeOutTime() const { return fadeOutTime; }

    // Base: activates the screen's object.
    virtual void Init(eGameScene ePreScene);
    // Base: deactivates it.
    virtual void Clear();
};

// A scene load started additively: the screens wait on it before they show.
struct SceneLoadOperation {
    std::string scene;
    bool isDone = false;
    bool bFailed = false;  // not registered, or already loaded (logged)
};
using SceneLoad = std::shared_ptr<const SceneLoadOperation>;

// Loads the named scene next to the ones already loaded. The scene's builder
// runs at once, so the operation is done when this returns; a failed load is
// done as well, with bFailed set.
SceneLoad LoadSceneAdditiveOperation(std::string_view name);

}  // namespace lc
