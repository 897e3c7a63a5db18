/*
 * Turns a scene value into the text of its enumerator.
 */
#include "common/GameSceneTypes.h"

namespace lc {

std::string_view eGameSceneName(eGameScene scene) {
    switch (scene) {
        case eGameScene::GS_NONE: return "GS_NONE";
        case eGameScene::GS_LOGO: return "GS_LOGO";
        case eGameScene::GS_TITLE: return "GS_TITLE";
        case eGameScene::GS_OPENING: return "GS_OPENING";
        case eGameScene::GS_LOBBY: return "GS_LOBBY";
        case eGameScene::GS_GAME: return "GS_GAME";
    }
    // Reached only by a number cast to eGameScene that matches no case, such as 5.
    return "?";
}

}  // namespace lc
