#include "gameplay/ToolFeedback.h"

#include <algorithm>
#include <memory>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace lc {

namespace {

// Over the dots (2200) and the source marker.
constexpr int kFeedbackOrder = 2300;
constexpr float kMarkDepth = -1.5f;  // in front of the sources (z -1)

const SpritePtr& SharedShape(Sprite::Shape shape) {
    static SpritePtr ring, square;
    SpritePtr& sprite = shape == Sprite::Shape::Ring ? ring : square;
    if (!sprite) {
        sprite = std::make_shared<Sprite>();
        sprite->shape = shape;
        sprite->name = shape == Sprite::Shape::Ring ? "FeedbackRing" : "FeedbackSquare";
        sprite->size = {1.0f, 1.0f};
    }
    return sprite;
}

FadingMark* Make(const char* name, Sprite::Shape shape, Vector3 at, float size, Color colour) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, kMarkDepth});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = SharedShape(shape);
    sprite->color = colour;
    sprite->sortingOrder = kFeedbackOrder;
    auto* mark = go->AddComponent<FadingMark>();
    mark->Picture = sprite;
    mark->BaseScale = {size, size, 1.0f};
    go->transform()->SetLocalScale(mark->BaseScale);
    return mark;
}

}  // namespace

void FadingMark::Update() {
    age_ += Time::deltaTime();
    const float t = Life > 0 ? std::clamp(age_ / Life, 0.0f, 1.0f) : 1.0f;
    Show(t);
    if (t >= 1.0f) GameObject::Destroy(gameObject());
}

void FadingMark::Show(float t) {
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float scale = StartScale + (EndScale - StartScale) * eased;
    transform()->SetLocalScale({BaseScale.x * scale, BaseScale.y * scale, BaseScale.z});
    if (SpriteRenderer* sprite = Picture.Get()) sprite->color.a = StartAlpha + (EndAlpha - StartAlpha) * eased;
}

namespace ToolFeedback {

FadingMark* Ripple(Vector3 World) {
    FadingMark* mark = Make("TapRipple", Sprite::Shape::Ring, World, 0.3f, {1.0f, 1.0f, 1.0f, 0.8f});
    mark->StartScale = 0.4f;
    mark->EndScale = 1.6f;
    mark->StartAlpha = 0.8f;
    mark->Life = kRippleSeconds;
    mark->Show(0.0f);
    return mark;
}

FadingMark* RippleAtPointer() {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector3 pointer = Input::mousePosition();
    return Ripple(cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f}));
}

FadingMark* DropIn(Vector3 World, Color Colour) {
    Colour.a = 1.0f;
    FadingMark* mark = Make("PutInDrop", Sprite::Shape::Ring, World, 0.3f, Colour);
    mark->StartScale = 3.0f;
    mark->EndScale = 1.0f;
    mark->StartAlpha = 0.2f;
    mark->EndAlpha = 0.9f;
    mark->Life = kDropSeconds;
    mark->Show(0.0f);
    return mark;
}

FadingMark* Snap(Vector3 World, Quaternion Rotation, float Side) {
    FadingMark* mark = Make("CutSnap", Sprite::Shape::Rect, World, Side, {1.0f, 1.0f, 1.0f, 0.9f});
    mark->transform()->SetRotation(Rotation);
    mark->StartScale = 2.6f;
    mark->EndScale = 1.0f;
    mark->StartAlpha = 0.3f;
    mark->EndAlpha = 0.0f;
    mark->Life = kSnapSeconds;
    mark->Show(0.0f);
    return mark;
}

FadingMark* Burst(Vector3 World, Color Colour) {
    Colour.a = 1.0f;
    FadingMark* mark = Make("PutOutBurst", Sprite::Shape::Ring, World, 0.3f, Colour);
    mark->StartScale = 0.8f;
    mark->EndScale = 2.8f;
    mark->Life = kBurstSeconds;
    mark->Show(0.0f);
    // The sparks fly from an object of their own: the ring's scale is not theirs.
    GameObject* sparksObject = GameObject::Create("PutOutSparks");
    sparksObject->transform()->SetPosition({World.x, World.y, kMarkDepth});
    auto* sparks = sparksObject->AddComponent<ParticleEffect>();
    sparks->startColor = Colour;
    sparks->burstCount = 18;
    sparks->startSpeed = 1.6f;
    sparks->startSize = 0.09f;
    sparks->startLifetime = kBurstSeconds * 0.9f;
    sparks->emissionRate = 0.0f;
    sparks->sortingOrder = kFeedbackOrder;
    sparksObject->AddComponent<FadingMark>()->Life = kBurstSeconds;
    return mark;
}

}  // namespace ToolFeedback

}  // namespace lc
