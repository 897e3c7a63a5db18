/*
 * Builds the pieces that screens and popups are assembled from, as plain objects with components
 * and no asset files. An object first gets its RectTransform with a place and size, then an Image
 * or Text on top of it; the rounded shapes read that size back, so the order matters. Larger
 * pieces such as buttons, popup frames and coins nest these same steps. Shape sprites come from
 * two caches that live as long as the program, so many images share one sprite.
 */
#include "content/UiKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "gamedata/LocalizedText.h"
#include "gamedata/RightToLeftRow.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_cover.h"
#include "platform/ui_text.h"

namespace lc::UiKit {

namespace {
constexpr float kShadowDrop = 10.0f;
}  // namespace

GameObject* Node(std::string name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return go;
}

GameObject* Cover(std::string name, Transform* parent, Vector2 grow) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rect = go->AddComponent<RectTransform>();
    // The growth is written after Stretch, so it replaces whatever size Stretch leaves behind.
    rect->Stretch();
    rect->sizeDelta = grow;
    return go;
}

// The fraction is the corner radius over the shorter side, capped at 0.5, and is rounded to
// thousandths to serve as the cache key. A 34 unit corner on a 76 unit high bar gives 0.4474, key
// 447 and a stored radius of 0.447. Changing a returned sprite changes every image that uses it.
SpritePtr RoundedSprite(float cornerFraction) {
    static std::map<int, SpritePtr> cache;
    const int key = static_cast<int>(std::lround(std::clamp(cornerFraction, 0.0f, 0.5f) * 1000.0f));
    // A new key yields an empty pointer in the map, and filling it through this reference is what
    // stores the sprite.
    SpritePtr& sprite = cache[key];
    if (!sprite) {
        sprite = std::make_shared<Sprite>();
        sprite->shape = Sprite::Shape::RoundedRect;
        sprite->name = "UiRounded" + std::to_string(key);
        sprite->cornerRadius = static_cast<float>(key) / 1000.0f;
    }
    return sprite;
}

SpritePtr ShapeSprite(Sprite::Shape shape) {
    static std::map<int, SpritePtr> cache;
    SpritePtr& sprite = cache[static_cast<int>(shape)];
    if (!sprite) {
        sprite = std::make_shared<Sprite>();
        sprite->shape = shape;
        sprite->name = "UiShape" + std::to_string(static_cast<int>(shape));
    }
    return sprite;
}

Image* Fill(GameObject* go, Color color, SpritePtr sprite, bool raycastTarget) {
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->raycastTarget = raycastTarget;
    return image;
}

// The size is read once, so the node needs its final size before this call; a later resize keeps
// the old fraction. Without a RectTransform or a positive side, the fraction falls back to 0.2.
Image* Rounded(GameObject* go, Color color, float cornerPixels, bool raycastTarget) {
    const RectTransform* rect = go->GetComponent<RectTransform>();
    const float side = rect ? std::min(rect->sizeDelta.x, rect->sizeDelta.y) : 0.0f;
    const float fraction = side > 0.0f ? cornerPixels / side : 0.2f;
    return Fill(go, color, RoundedSprite(fraction), raycastTarget);
}

Text* Label(GameObject* go, int fontSize, Color color, std::string_view stringId, bool bold) {
    auto* text = go->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->bold = bold;
    // With an empty id no LocalizedText is added, and the caller has to set the words.
    if (!stringId.empty()) go->AddComponent<LocalizedText>()->stringId = std::string(stringId);
    return text;
}

GameObject* LabelNode(std::string name, Transform* parent, Vector2 at, Vector2 size, int fontSize, Color color,
                      std::string_view stringId, bool bold) {
    GameObject* go = Node(std::move(name), parent, at, size);
    Label(go, fontSize, color, stringId, bold);
    return go;
}

Button* MakeButton(std::string name, Transform* parent, Vector2 at, Vector2 size, Color face,
                   std::string_view captionId) {
    GameObject* root = Node(std::move(name), parent, at, size);
    const float corner = size.y * 0.32f;
    // The shadow is created ahead of the face so that it lies behind it.
    Rounded(Node("Shadow", root->transform(), {0, -kShadowDrop}, size), Theme::ButtonShadow, corner);
    GameObject* faceNode = Node("Face", root->transform(), {0, 0}, size);
    Image* faceImage = Rounded(faceNode, face, corner, true);
    LabelNode("Label", faceNode->transform(), {0, 0}, {size.x - 24.0f, size.y}, 50, Theme::TextPrimary, captionId,
              true);
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = faceImage;
    // The group sits on the root, so it spans shadow, face and label together.
    button->fadeGroup = root->AddComponent<CanvasGroup>();
    return button;
}

// The root is created without a parent, so the caller has to place it in the scene.
GameObject* PopupRoot(std::string name) {
    GameObject* root = GameObject::Create(std::move(name));
    root->AddComponent<RectTransform>()->Stretch();
    auto* animator = root->AddComponent<Animator>();
    animator->BindBool("Popup_Open", AnimatorClip::Open());
    animator->BindBool("Popup_Close", AnimatorClip::Close());
    // A paused game (time scale 0) still opens and closes its messages.
    animator->unscaledTime = true;
    return root;
}

Image* Dimming(Transform* parent) {
    GameObject* backdrop = Cover("Backdrop", parent, {2400, 3200});
    backdrop->AddComponent<ScreenCover>();
    return Fill(backdrop, Theme::Backdrop, nullptr, true);
}

// Returns the panel, for the content, and hands the root back through the reference, overwriting
// what it held. The edge is 8 units larger, so 4 show on each side, and its corner is 4 larger to
// keep the rim even.
GameObject* PopupFrame(std::string name, Vector2 panelSize, GameObject*& root) {
    root = PopupRoot(std::move(name));
    Dimming(root->transform());
    const float corner = 56.0f;
    Rounded(Node("PanelEdge", root->transform(), {0, 0}, {panelSize.x + 8, panelSize.y + 8}), Theme::PanelEdge,
            corner + 4);
    GameObject* panel = Node("Panel", root->transform(), {0, 0}, panelSize);
    Rounded(panel, Theme::Panel, corner, true);
    return panel;
}

Image* Star(GameObject* go, Color color) { return Fill(go, color, ShapeSprite(Sprite::Shape::Star)); }

GameObject* Coin(std::string name, Transform* parent, Vector2 at, float diameter) {
    GameObject* coin = Node(std::move(name), parent, at, {diameter, diameter});
    Fill(coin, Theme::GoldDeep, ShapeSprite(Sprite::Shape::Circle));
    // The raised face leaves a thicker rim below: at diameter 100 it is 86 wide and 4 up, leaving
    // 3 units above and 11 below.
    GameObject* face = Node("Face", coin->transform(), {0, diameter * 0.04f}, {diameter * 0.86f, diameter * 0.86f});
    Fill(face, Theme::Gold, ShapeSprite(Sprite::Shape::Circle));
    GameObject* mark = Node("Mark", face->transform(), {0, 0}, {diameter * 0.46f, diameter * 0.46f});
    Star(mark, Theme::GoldDeep);
    return coin;
}

// Null items are skipped, so optional parts can be passed as they are. Each call adds another row
// to the owner.
void MirrorForRightToLeft(GameObject* owner, std::initializer_list<GameObject*> items) {
    auto* row = owner->AddComponent<RightToLeftRow>();
    for (GameObject* item : items)
        if (item) row->Items.emplace_back(item->GetComponent<RectTransform>());
}

GameObject* GiftBadge(std::string name, Transform* parent, Vector2 at) {
    GameObject* badge = Node(std::move(name), parent, at, {76, 76});
    Fill(badge, Theme::Coral, ShapeSprite(Sprite::Shape::Circle));
    // A wrapped present: box, lid, a ribbon down the middle and a bow on top.
    Rounded(Node("Box", badge->transform(), {0, -9}, {36, 26}), Theme::TextPrimary, 4);
    Rounded(Node("Lid", badge->transform(), {0, 8}, {44, 12}), Theme::TextPrimary, 3);
    Fill(Node("Ribbon", badge->transform(), {0, -3}, {6, 38}), Theme::Coral);
    Fill(Node("BowLeft", badge->transform(), {-8, 20}, {14, 12}), Theme::TextPrimary, ShapeSprite(Sprite::Shape::Circle));
    Fill(Node("BowRight", badge->transform(), {8, 20}, {14, 12}), Theme::TextPrimary, ShapeSprite(Sprite::Shape::Circle));
    // The badge starts hidden, and its owner switches it on.
    badge->SetActive(false);
    return badge;
}

}  // namespace lc::UiKit
