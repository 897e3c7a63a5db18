#pragma once
// The "Lobby" scene: its camera and the lobby screen with every page, and the
// resources its pages load by path (stage slots and marks, the character slot,
// the tutorial pop-up).

namespace lc {

inline constexpr const char* kLobbySceneName = "Lobby";

void RegisterLobbyScene();

}  // namespace lc
