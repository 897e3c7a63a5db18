#pragma once
// Building blocks of the lobby's pages, in the look of the pop-ups (UiKit):
// full pages and panels over the main page, icon buttons (close, back), the
// on/off switch, the coin pill and the lobby's backdrop picture.

#include <string>
#include <string_view>

#include "content/UiKit.h"

namespace lc {

class Button;
class GameObject;
class LobbyUIManager;
class Toggle;
class Transform;

namespace LobbyKit {

// A page covering the canvas, drawn opaque over what lies below and taking
// every touch, with the lobby's backdrop picture.
GameObject* FullPage(std::string name, Transform* canvas);
// A page over the main page: a dimming cover that takes every touch and a
// rounded panel of `panelSize`. Returns the panel; `page` receives the page root.
GameObject* OverlayPage(std::string name, Transform* canvas, Vector2 panelSize, GameObject*& page);

// A round icon button with a cross, for closing a panel.
Button* CloseButton(std::string name, Transform* parent, Vector2 at);
// A round icon button with a leftwards chevron, for going back a page.
Button* BackButton(std::string name, Transform* parent, Vector2 at);

// An on/off switch (off: a grey track with the knob left; on: the accent track
// with the knob right) with a caption left of it.
Toggle* Switch(std::string name, Transform* parent, Vector2 at, std::string_view captionId);

// The coin count: a gold coin and a "StarText" label in a dark pill.
GameObject* CoinPill(std::string name, Transform* parent, Vector2 at);

// A page title and the thin rule under it.
GameObject* Title(Transform* parent, Vector2 at, float width, std::string_view stringId);

// The lobby's backdrop: a deep gradient with a faint network of lines and dots.
SpritePtr Backdrop();

}  // namespace LobbyKit

// The pages, each wired into the lobby manager's fields.
void BuildMainPage(LobbyUIManager& lobby, Transform* canvas);
// The main page's carousel of owned characters ("Scroll View"), centred at `at`.
void BuildCharacterCarousel(LobbyUIManager& lobby, Transform* page, Vector2 at);
void BuildModePage(LobbyUIManager& lobby, Transform* canvas);
void BuildShopPage(LobbyUIManager& lobby, Transform* canvas);
void BuildStagePage(LobbyUIManager& lobby, Transform* canvas);
void BuildOptionPage(LobbyUIManager& lobby, Transform* canvas);
void BuildLanguagePage(LobbyUIManager& lobby, Transform* canvas);
void BuildTutorialPage(LobbyUIManager& lobby, Transform* canvas);

// Resources loaded by path: the character slots of the carousel and the shop,
// the stage slots and marks, the tutorial pop-up.
void RegisterLobbyShopPrefabs();
void RegisterLobbyStagePrefabs();
void RegisterLobbyOptionPrefabs();

}  // namespace lc
