// What a frame shows, gathered before it is drawn: a frame whose signature is
// that of the last one drawn is the same picture, and the window and the
// offscreen renderer keep the picture they have instead of drawing it again.

#include <algorithm>

#include "platform/camera.h"
#include "platform/sdl/render_signature.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_language.h"
#include "platform/ui_text.h"

namespace lc {

// Collect runs first, so the signature compared here belongs to the frame about to be drawn. Until
// a frame has been shown the answer is true, whatever the signature.
bool SceneRenderer::FrameChanged(int width, int height) {
    Collect(width, height);
    collected_ = true;
    return !shownAny_ || signature_ != shownSignature_;
}

void SceneRenderer::Collect(int width, int height) {
    stats_ = {};
    // A window of no size counts as one pixel, which keeps the divisions by the height below
    // finite.
    view_.width = std::max(width, 1);
    view_.height = std::max(height, 1);
    const Camera* cam = Camera::main();
    hasCamera_ = cam != nullptr;
    background_ = ToSdlColor(cam ? cam->backgroundColor : Color::black());
    background_.a = 255;
    if (cam) {
        view_.centre = cam->transform()->position();
        // The floor keeps a zero or negative size from dividing by zero: at height 1080, size 5
        // gives 1080 / 10 = 108 pixels per unit.
        view_.halfH = cam->orthographicSize > 1e-6f ? cam->orthographicSize : 1e-6f;
        view_.halfW = view_.halfH * static_cast<float>(view_.width) / static_cast<float>(view_.height);
        view_.ppu = static_cast<float>(view_.height) / (2.0f * view_.halfH);
        CollectWorld(worldItems_);
    } else {
        // Without a camera the last frame's items must go, or FrameSignature would still read
        // their components. The view's centre and half height keep their old values, so the
        // signature leaves them out.
        worldItems_.clear();
    }
    CollectUiDrawList(uiItems_);
    signature_ = FrameSignature();
    // What no comparison of drawings sees: the size, and the language the text is drawn for.
    SignatureHash key;
    key.Add(static_cast<uint64_t>(view_.width) << 32 | static_cast<uint64_t>(view_.height));
    key.Add(TextLanguage::Generation());
    // DrawChanges compares this key with the last drawn frame's and draws everything again when
    // they differ.
    frameKey_ = key.value();
}

// Whatever alters the picture has to be added here: a property left out could change while
// FrameChanged still answers false, and the old picture would stay.
uint64_t SceneRenderer::FrameSignature() const {
    using namespace signature;
    SignatureHash h;
    h.Add(static_cast<uint64_t>(view_.width) << 32 | static_cast<uint64_t>(view_.height));
    h.Add(static_cast<uint64_t>(background_.r) | static_cast<uint64_t>(background_.g) << 8 |
          static_cast<uint64_t>(background_.b) << 16 | static_cast<uint64_t>(hasCamera_) << 24);
    h.Add(TextLanguage::Generation());
    if (hasCamera_) {
        AddVector(h, view_.centre);
        h.Add(view_.halfH);
    }
    for (const WorldItem& item : worldItems_) {
        h.Add(item.component);
        h.Add(static_cast<uint64_t>(item.kind));
        // The casts are unchecked, so an item's kind must match its component's real type.
        switch (item.kind) {
            case Kind::Mesh: AddMesh(h, *static_cast<const MeshRenderer*>(item.component)); break;
            case Kind::Trail: AddTrail(h, *static_cast<const TrailRenderer*>(item.component)); break;
            case Kind::Line: AddLine(h, *static_cast<const LineRenderer*>(item.component)); break;
            case Kind::Sprite: AddSpriteRenderer(h, *static_cast<const SpriteRenderer*>(item.component)); break;
            case Kind::Particles: AddParticles(h, *static_cast<const ParticleEffect*>(item.component)); break;
        }
    }
    for (const UiDrawItem& item : uiItems_) {
        AddRect(h, item.space.local);
        AddAffine(h, item.space.toCanvas);
        h.Add(item.space.canvas ? item.space.canvas->scaleFactor() : 1.0f);
        h.Add(static_cast<uint64_t>(item.clipped));
        // The rectangle counts only while it clips, so changing an unused one does not cause a
        // redraw.
        if (item.clipped) AddRect(h, item.clip);
        h.Add(item.alpha);
        if (const Image* img = item.image) {
            h.Add(img);
            AddSprite(h, img->sprite.get());
            AddColor(h, img->EffectiveColor());
            // Type starts at bit 0, method at 8, origin at 16 and direction at 48. Going through
            // 32 bits stops an origin of -1 from spreading its sign over the direction bit.
            h.Add(static_cast<uint64_t>(img->type) | static_cast<uint64_t>(img->fillMethod) << 8 |
                  static_cast<uint64_t>(static_cast<uint32_t>(img->fillOrigin)) << 16 |
                  static_cast<uint64_t>(img->fillClockwise) << 48);
            h.Add(img->fillAmount);
        } else if (const Text* text = item.text) {
            h.Add(text);
            AddString(h, text->text());
            h.Add(static_cast<uint64_t>(static_cast<uint32_t>(text->fontSize)));
            AddColor(h, text->color);
            h.Add(static_cast<uint64_t>(text->alignment) | static_cast<uint64_t>(text->wrap) << 8 |
                  static_cast<uint64_t>(text->bold) << 9);
        }
    }
    return h.value();
}

}  // namespace lc
