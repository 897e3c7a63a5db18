// A frame drawn only where it differs from the last one, on a target that keeps
// its picture (the offscreen surface). The recorded frame is matched with the
// last one command by command: a drawing that changed, came or went damages the
// pixels it reached and reaches; a shape layer damages what its upload changed.
// In software every drawing that reaches the damage is drawn again whole, so
// the damage grows over the drawings it touches: clipped, SDL's software
// scaled copies would land a texel off their unclipped selves.

#include "platform/sdl/scene_renderer.h"

namespace lc {
namespace {

// Past this share of the frame, drawing all of it is as cheap.
constexpr double kWholeShare = 0.6;
constexpr int kMaxGrowth = 16;

}  // namespace

void SceneRenderer::DrawChanges() {
    screenDamage_.Clear();
    // Only the software renderer lands a scaled copy differently when clipped:
    // a GPU's clip leaves every pixel as the unclipped drawing has it.
    const bool whole = !shownAny_ || frameKey_ != shownFrameKey_ || !MatchCommands() || (exactTextures_ && !GrowOverTouched());
    leftAsItWas_ = !whole && screenDamage_.rects().empty();
    drewWhole_ = whole;
    if (whole) {
        list_.Draw(renderer_, batch_, layers_, stats_, nullptr);
    } else {
        for (const SDL_Rect& area : screenDamage_.rects()) list_.Draw(renderer_, batch_, layers_, stats_, &area);
    }
    shownCommands_ = list_.commands();
    shownFrameKey_ = frameKey_;
}

bool SceneRenderer::MatchCommands() {
    const std::vector<DrawCommand>& now = list_.commands();
    const std::vector<DrawCommand>& was = shownCommands_;
    const int w = view_.width, h = view_.height;
    for (const SDL_Rect& r : layerChanges_) screenDamage_.Add(r, w, h);
    size_t next = 0;  // where the last frame's list is matched up to
    for (const DrawCommand& c : now) {
        size_t at = next;
        while (at < was.size() && was[at].key != c.key) ++at;
        if (at == was.size()) {
            // New, or moved back over drawings it lay under: what lies on top changed.
            for (size_t j = 0; j < next; ++j)
                if (was[j].key == c.key) return false;
            if (c.type == DrawCommand::Type::Layer) return false;
            screenDamage_.Add(c.bounds, w, h);
            continue;
        }
        for (size_t j = next; j < at; ++j) {  // gone
            if (was[j].type == DrawCommand::Type::Layer) return false;
            screenDamage_.Add(was[j].bounds, w, h);
        }
        next = at + 1;
        const DrawCommand& before = was[at];
        if (c.type != before.type || c.opaque != before.opaque) return false;
        if (c.type == DrawCommand::Type::Layer || c.signature == before.signature) continue;
        screenDamage_.Add(before.bounds, w, h);
        screenDamage_.Add(c.bounds, w, h);
    }
    for (size_t j = next; j < was.size(); ++j) {
        if (was[j].type == DrawCommand::Type::Layer) return false;
        screenDamage_.Add(was[j].bounds, w, h);
    }
    return static_cast<double>(screenDamage_.Area()) <= kWholeShare * w * h;
}

bool SceneRenderer::GrowOverTouched() {
    for (int round = 0; round < kMaxGrowth; ++round) {
        bool grew = false;
        for (const DrawCommand& c : list_.commands()) {
            if (c.type != DrawCommand::Type::Triangles || c.bounds.w <= 0) continue;
            for (const SDL_Rect& r : screenDamage_.rects())
                if (SDL_HasIntersection(&c.bounds, &r) == SDL_TRUE && !Contains(r, c.bounds)) {
                    screenDamage_.Add(c.bounds, view_.width, view_.height);
                    grew = true;
                    break;
                }
        }
        if (!grew) return static_cast<double>(screenDamage_.Area()) <= kWholeShare * view_.width * view_.height;
    }
    return false;
}

}  // namespace lc
