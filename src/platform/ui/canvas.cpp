#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/ui/event_system.h"

namespace lc {

float Canvas::ScaleFor(Vector2 screen, Vector2 reference) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::scaleFactor() const {
    return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, referenceResolution);
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
Vector2 Canvas::CanvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

namespace {

// Never destroyed: canvases of a world torn down at exit still leave it.
std::vector<Canvas*>& Registry() {
    static auto* all = new std::vector<Canvas*>;
    return *all;
}

}  // namespace

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() {
    std::vector<Canvas*>& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() { EventSystem::Ensure(); }

Rect LetterboxRect(int outerWidth, int outerHeight, float aspect) {
    if (outerWidth <= 0 || outerHeight <= 0 || aspect <= 0) return {};
    const float w = static_cast<float>(outerWidth), h = static_cast<float>(outerHeight);
    float fitW = std::floor(h * aspect + 1e-3f), fitH = h;
    if (fitW > w) {
        fitW = w;
        fitH = std::floor(w / aspect + 1e-3f);
    }
    return {std::floor((w - fitW) * 0.5f), std::floor((h - fitH) * 0.5f), fitW, fitH};
}

Rect PlayAreaRect(int outerWidth, int outerHeight) {
    return LetterboxRect(outerWidth, outerHeight, Canvas::kReferenceResolution.x / Canvas::kReferenceResolution.y);
}

}  // namespace lc
