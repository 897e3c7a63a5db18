#pragma once
// Building blocks of the game's screen layouts: the colour theme and small
// builders for panels, labels, buttons and the pop-up frame, so that every
// pop-up shares one look (calm dark panels, one accent colour, large type).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/render.h"

namespace lc {

class Button;
class GameObject;
class Image;
class Text;
class Transform;

namespace Theme {
inline constexpr Color Backdrop{0.02f, 0.03f, 0.06f, 0.72f};
inline constexpr Color Panel{0.110f, 0.129f, 0.188f, 1.0f};
inline constexpr Color PanelEdge{0.204f, 0.239f, 0.333f, 1.0f};
inline constexpr Color Inset{0.078f, 0.090f, 0.137f, 1.0f};
inline constexpr Color Toast{0.090f, 0.106f, 0.157f, 0.94f};
inline constexpr Color TextPrimary{0.93f, 0.95f, 0.98f, 1.0f};
inline constexpr Color TextSecondary{0.62f, 0.67f, 0.78f, 1.0f};
inline constexpr Color TextOnGold{0.16f, 0.11f, 0.02f, 1.0f};
inline constexpr Color Accent{0.259f, 0.620f, 0.980f, 1.0f};
inline constexpr Color Positive{0.235f, 0.745f, 0.545f, 1.0f};
inline constexpr Color Neutral{0.247f, 0.286f, 0.388f, 1.0f};
inline constexpr Color ButtonShadow{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr Color Gold{1.0f, 0.780f, 0.251f, 1.0f};
inline constexpr Color GoldDeep{0.86f, 0.58f, 0.10f, 1.0f};
inline constexpr Color StarOff{0.208f, 0.235f, 0.318f, 1.0f};
inline constexpr Color Coral{0.957f, 0.431f, 0.431f, 1.0f};
}  // namespace Theme

namespace UiKit {

// A centre-anchored rectangle at `at` (canvas units from the parent's centre).
GameObject* Node(std::string name, Transform* parent, Vector2 at = {0, 0}, Vector2 size = {0, 0});
// A rectangle covering its parent, grown by `grow` on each axis.
GameObject* Cover(std::string name, Transform* parent, Vector2 grow = {0, 0});

// Shared procedural pictures; a rounded rectangle's corner is a fraction of its smaller side.
SpritePtr RoundedSprite(float cornerFraction);
SpritePtr ShapeSprite(Sprite::Shape shape);

Image* Fill(GameObject* go, Color color, SpritePtr sprite = nullptr, bool raycastTarget = false);
Image* Rounded(GameObject* go, Color color, float cornerPixels, bool raycastTarget = false);

// A label; with a text id it shows that text in the player's language.
Text* Label(GameObject* go, int fontSize, Color color, std::string_view stringId = {}, bool bold = false);
GameObject* LabelNode(std::string name, Transform* parent, Vector2 at, Vector2 size, int fontSize, Color color,
                      std::string_view stringId = {}, bool bold = false);

// A raised rounded button with a caption (text id) and a soft shadow below it.
Button* MakeButton(std::string name, Transform* parent, Vector2 at, Vector2 size, Color face,
                   std::string_view captionId);

// The dimming behind a pop-up or an overlay page: grown well past the canvas, so
// an opening scale never shows its edges, taking every touch, and shading the
// bands around the play area with it.
Image* Dimming(Transform* parent);

// The frame of a pop-up: a root covering the canvas (the popup manager resets its
// rectangle), a dimming backdrop that takes every touch and a rounded panel of
// `panelSize` with an edge. Returns the panel; `root` receives the root object,
// which carries the open and close animation.
GameObject* PopupFrame(std::string name, Vector2 panelSize, GameObject*& root);
// The same root and animation without a backdrop, for short notices.
GameObject* PopupRoot(std::string name);

// Mirrors a row of buttons (and what stands beside them) in right-to-left
// languages; the row's order is kept on `owner`. Null items are skipped.
void MirrorForRightToLeft(GameObject* owner, std::initializer_list<GameObject*> items);

// A five-pointed star picture.
Image* Star(GameObject* go, Color color);
// A gold coin mark of `diameter`.
GameObject* Coin(std::string name, Transform* parent, Vector2 at, float diameter);
// The small gift badge that tells a promotion reward is waiting (inactive).
GameObject* GiftBadge(std::string name, Transform* parent, Vector2 at);

}  // namespace UiKit

}  // namespace lc
