#pragma once
// The screens the game moves between. The value is also the index of the
// screen's object in the scene switcher's list.

#include <string_view>

namespace lc {

enum class eGameScene : int {
    GS_NONE = -1,  // before the first switch
    GS_LOGO = 0,
    GS_TITLE = 1,    // has an object; nothing switches to it
    GS_OPENING = 2,  // likewise
    GS_LOBBY = 3,
    GS_GAME = 4,
};

inline constexpr int kGameSceneCount = 5;

// "GS_LOBBY" and so on; "?" for a value outside the list.
std::string_view eGameSceneName(eGameScene scene);

}  // namespace lc
