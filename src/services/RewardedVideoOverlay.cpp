#include "services/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

constexpr int kAboveEverything = 1000;

GameObject* Node(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return go;
}

Text* Caption(GameObject* go, const std::string& text, int size, Color color) {
    Text* label = go->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    return label;
}

}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Open(float seconds, std::function<void()> onClosed,
                                                 std::function<void()> onRewarded) {
    GameObject* root = GameObject::Create("RewardedVideo");
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    root->AddComponent<Canvas>()->sortingOrder = kAboveEverything;
    auto* overlay = root->AddComponent<RewardedVideoOverlay>();
    overlay->remaining_ = seconds;
    overlay->onClosed_ = std::move(onClosed);
    overlay->onRewarded_ = std::move(onRewarded);
    overlay->Build();
    return overlay;
}

void RewardedVideoOverlay::Build() {
    Transform* root = gameObject()->transform();
    GameObject* backdrop = Node("Video", root, {0, 0}, {0, 0});
    backdrop->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    backdrop->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 1.0f};  // takes every touch

    GameObject* screen = Node("Picture", root, {0, 80}, {900, 506});
    screen->AddComponent<Image>()->color = {0.16f, 0.20f, 0.32f, 1.0f};
    Caption(Node("Title", screen->transform(), {0, 0}, {900, 120}), "Advertisement", 72, Color::white());
    countdown_ = Caption(Node("Countdown", root, {0, -300}, {900, 100}), "", 54, {0.8f, 0.84f, 0.92f, 1.0f});

    GameObject* close = Node("Close", root, {430, 860}, {140, 140});
    close->AddComponent<Image>()->color = {0.25f, 0.25f, 0.28f, 0.9f};
    Caption(Node("X", close->transform(), {0, 0}, {140, 140}), "X", 64, Color::white());
    closeClick_ = close->AddComponent<Button>()->onClick.Subscribe([this](const Unit&) { Close(); });
}

void RewardedVideoOverlay::Update() {
    if (remaining_ > 0.0f) remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
    if (Text* label = countdown_.Get())
        label->SetText(remaining_ > 0.0f ? "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_))) + " s"
                                         : "Reward earned - close to continue");
}

void RewardedVideoOverlay::Close() {
    if (bClosed_) return;
    bClosed_ = true;
    if (remaining_ <= 0.0f && onRewarded_) onRewarded_();
    if (onClosed_) onClosed_();
    GameObject::Destroy(gameObject());
}

}  // namespace lc
