#include "platform/sdl/shape_layers.h"

#include <algorithm>
#include <cstring>

#include "platform/log.h"

namespace lc {
namespace {

constexpr uint64_t kKeepFrames = 120;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w == 0) return b;
    if (b.w == 0) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

}  // namespace

void SignatureHash::Add(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

ShapeLayers::~ShapeLayers() {
    for (Layer& layer : layers_)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
}

void ShapeLayers::BeginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    used_ = 0;
}

bool ShapeLayers::Next(uint64_t signature, bool opaque) {
    if (used_ == layers_.size()) layers_.emplace_back();
    current_ = used_++;
    Layer& layer = layers_[current_];
    layer.lastUsed = frame_;
    if (layer.holdsSignature && layer.signature == signature && layer.opaque == opaque && layer.width == width_ &&
        layer.height == height_ && layer.texture)
        return true;
    layer.signature = signature;
    layer.holdsSignature = false;
    if (layer.opaque != opaque) layer.holdsShapes = false;
    if (layer.opaque != opaque && layer.texture) {
        layer.opaque = opaque;
        SDL_SetTextureBlendMode(layer.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    layer.opaque = opaque;
    return false;
}

bool ShapeLayers::Prepare(Layer& layer) {
    if (layer.texture && layer.width == width_ && layer.height == height_) return true;
    if (layer.texture) SDL_DestroyTexture(layer.texture);
    layer.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    layer.holdsSignature = false;
    layer.holdsShapes = false;
    if (!layer.texture) {
        Debug::LogWarning(std::string("A drawing layer could not be made: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(layer.texture, layer.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    layer.width = width_;
    layer.height = height_;
    // A new texture holds anything: the first upload covers all of it.
    layer.content = {0, 0, width_, height_};
    return true;
}

bool ShapeLayers::HoldsShapesIn(uint64_t view) const {
    const Layer& layer = layers_[current_];
    return layer.holdsShapes && layer.view == view && layer.texture && layer.width == width_ && layer.height == height_;
}

void ShapeLayers::Upload(CoverageCanvas& canvas, uint64_t view, const std::vector<SDL_Rect>* only,
                         std::vector<SDL_Rect>& changed) {
    Layer& layer = layers_[current_];
    layer.holdsShapes = false;
    changed.push_back({0, 0, width_, height_});  // until it is known to be less
    if (canvas.width() != width_ || canvas.height() != height_ || !Prepare(layer)) {
        canvas.Clear();
        return;
    }
    const SDL_Color g = canvas.ground();
    if (g.r != layer.ground.r || g.g != layer.ground.g || g.b != layer.ground.b || g.a != layer.ground.a) {
        layer.ground = g;
        layer.content = {0, 0, width_, height_};
        only = nullptr;  // the ground under everything changed
    }
    if (only) {
        for (const SDL_Rect& r : *only) {
            if (r.w <= 0 || r.h <= 0) continue;
            const uint8_t* from = canvas.data() + static_cast<size_t>(r.y) * static_cast<size_t>(canvas.pitch()) +
                                  static_cast<size_t>(r.x) * 4;
            if (SDL_UpdateTexture(layer.texture, &r, from, canvas.pitch()) != 0) {
                Debug::LogWarning(std::string("A drawing layer could not be updated: ") + SDL_GetError());
                layer.content = {0, 0, width_, height_};
                canvas.Clear();
                return;
            }
            layer.content = Union(layer.content, r);
        }
        changed.pop_back();
        changed.insert(changed.end(), only->begin(), only->end());
        layer.holdsSignature = true;
        layer.holdsShapes = true;
        layer.view = view;
        canvas.Clear();
        return;
    }
    // What the texture held and what it holds now: the rest of it is ground on both.
    const SDL_Rect area = Union(layer.content, canvas.drawn());
    if (area.w > 0 && area.h > 0) {
        const uint8_t* from = canvas.data() + static_cast<size_t>(area.y) * static_cast<size_t>(canvas.pitch()) +
                              static_cast<size_t>(area.x) * 4;
        if (SDL_UpdateTexture(layer.texture, &area, from, canvas.pitch()) != 0) {
            Debug::LogWarning(std::string("A drawing layer could not be updated: ") + SDL_GetError());
            layer.content = {0, 0, width_, height_};
            canvas.Clear();
            return;
        }
    }
    changed.back() = area;
    layer.content = canvas.drawn();
    layer.holdsSignature = true;
    layer.holdsShapes = true;
    layer.view = view;
    canvas.Clear();
}

void ShapeLayers::DrawLayer(size_t index, RenderStats& stats) {
    if (index >= layers_.size()) return;
    const Layer& layer = layers_[index];
    if (!layer.texture || !layer.holdsSignature) return;
    if (layer.opaque) {
        SDL_RenderCopy(renderer_, layer.texture, nullptr, nullptr);
    } else {
        if (layer.content.w == 0) return;
        SDL_RenderCopy(renderer_, layer.texture, &layer.content, &layer.content);
    }
    ++stats.drawCalls;
}

void ShapeLayers::EndFrame() {
    ++frame_;
    // Layers past those this frame used wait a while for the next busy frame.
    while (layers_.size() > used_ && frame_ - layers_.back().lastUsed > kKeepFrames) {
        if (layers_.back().texture) SDL_DestroyTexture(layers_.back().texture);
        layers_.pop_back();
    }
}

}  // namespace lc
