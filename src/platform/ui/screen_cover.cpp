#include "platform/ui/screen_cover.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace lc {

namespace {
// Few at a time (the pop-ups open), so the bands' colour costs nothing per frame.
std::vector<Ref<ScreenCover>>& Shown() {
    static std::vector<Ref<ScreenCover>> shown;
    return shown;
}
}  // namespace

void ScreenCover::OnEnable() { Shown().emplace_back(this); }

void ScreenCover::OnDisable() {
    std::erase_if(Shown(), [this](const Ref<ScreenCover>& c) { return !c || c.Get() == this; });
}

Color ScreenCover::OverBands(Color background) {
    std::erase_if(Shown(), [](const Ref<ScreenCover>& c) { return !c; });
    Color out = background;
    for (const Ref<ScreenCover>& ref : Shown()) {
        const GameObject* go = ref->gameObject();
        const Image* image = go->GetComponent<Image>();
        if (!go->activeInHierarchy() || !image || !image->enabled()) continue;
        const float a = std::clamp(image->color.a * CanvasGroup::AlphaOf(go), 0.0f, 1.0f);
        out = {out.r + (image->color.r - out.r) * a, out.g + (image->color.g - out.g) * a,
               out.b + (image->color.b - out.b) * a, 1.0f};
    }
    out.a = 1.0f;
    return out;
}

}  // namespace lc
