/*
 * Records a frame as commands that point into shared vertex and index arrays, then replays them
 * through a DrawBatch. Begin opens a command, the Add calls append to the arrays, and the next
 * Begin, Fill, Layer or Finish closes it. Closing works out the index and vertex ends, the bounds
 * and the signature, so Finish has to come before Draw or the last drawing has no triangles. Draw
 * walks the commands in recorded order, starting at the last one whose cover hides all before it.
 */
#include "platform/sdl/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/damage_region.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/shape_layers.h"

namespace lc {
namespace {

// Texture filtering reaches a little past a triangle's corners.
constexpr float kFilterReach = 2.0f;

// Hashes eight bytes at a time through memcpy, so `data` needs no alignment. The tail is padded
// with zeros and added even when empty: 16 bytes give two words and a zero word.
void AddBytes(SignatureHash& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t v = 0;
        std::memcpy(&v, bytes + i, 8);
        h.Add(v);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, bytes + i, size - i);
    h.Add(rest);
}

// Returns all zeros when the two do not meet, so that w == 0 can stand for empty throughout the
// list.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &r) != SDL_TRUE) return {0, 0, 0, 0};
    return r;
}

}  // namespace

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void DisplayList::Clear(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    open_ = false;
    clipped_ = false;
}

void DisplayList::Fill(SDL_Color color) {
    EndCommand();
    DrawCommand c;
    c.type = DrawCommand::Type::Fill;
    c.key = this;
    c.color = color;
    c.bounds = {0, 0, width_, height_};
    // Alpha is left out because Draw fills with 255 whatever it holds. Red 16, green 32, blue 48
    // give 0x302010.
    c.signature = static_cast<uint64_t>(color.r) | static_cast<uint64_t>(color.g) << 8 | static_cast<uint64_t>(color.b) << 16;
    commands_.push_back(c);
}

void DisplayList::Layer(size_t layer, uint64_t signature, bool opaque) {
    EndCommand();
    DrawCommand c;
    c.type = DrawCommand::Type::Layer;
    // One is added so that layer 0 does not get a null key.
    c.key = reinterpret_cast<const void*>(layer + 1);
    c.layer = layer;
    c.opaque = opaque;
    c.bounds = {0, 0, width_, height_};
    c.signature = signature;
    commands_.push_back(c);
}

void DisplayList::Begin(const void* key, SDL_Texture* texture, bool opaque, uint64_t identity) {
    EndCommand();
    DrawCommand c;
    c.key = key;
    c.texture = texture;
    // The same rule as DrawBatch::Use: only plain colour may skip blending.
    c.opaque = opaque && texture == nullptr;
    c.firstVertex = c.vertexEnd = vertices_.size();
    c.firstIndex = c.indexEnd = indices_.size();
    // The clip is copied now, so a SetClip after Begin touches only later commands.
    c.clipped = clipped_;
    c.clip = clip_;
    // Holds the identity until EndCommand hashes it into the final signature.
    c.signature = identity;
    commands_.push_back(c);
    open_ = true;
}

// The index returned counts from the start of the whole list, not of the command; Draw rebases it.
int DisplayList::AddVertex(Vector2 p, SDL_Color c, Vector2 uv) {
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

// Both triangles share the diagonal from p[0] to p[2], in the form DrawBatch::UprightQuad
// recognises as one rectangle.
void DisplayList::AddQuad(const Vector2 (&p)[4], SDL_Color c, const Vector2 (&uv)[4]) {
    const int a = AddVertex(p[0], c, uv[0]), b = AddVertex(p[1], c, uv[1]);
    const int d = AddVertex(p[2], c, uv[2]), e = AddVertex(p[3], c, uv[3]);
    AddTriangle(a, b, d);
    AddTriangle(a, d, e);
}

void DisplayList::AddQuad(const Vector2 (&p)[4], SDL_Color c) {
    static constexpr Vector2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    AddQuad(p, c, kUv);
}

void DisplayList::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : SDL_Rect{0, 0, 0, 0};
}

// Works only between Begin and the call that closes the command; otherwise it is ignored.
void DisplayList::SetCover(const SDL_Rect& cover) {
    if (open_) commands_.back().cover = cover;
}

void DisplayList::Finish() { EndCommand(); }

void DisplayList::EndCommand() {
    // Fill and Layer never open a command, so the signatures they set are not hashed again.
    if (!open_) return;
    open_ = false;
    DrawCommand& c = commands_.back();
    c.vertexEnd = vertices_.size();
    c.indexEnd = indices_.size();
    const size_t n = c.vertexEnd - c.firstVertex;
    // Without triangles nothing is reached, and Draw skips the command when given an area.
    if (c.indexEnd == c.firstIndex || n == 0) {
        c.bounds = {0, 0, 0, 0};
    } else {
        // The vertices are SDL_Vertex: a position's x and y, then colour and texel.
        c.bounds = PixelBounds(&vertices_[c.firstVertex].position.x, sizeof(SDL_Vertex) / sizeof(float), n, kFilterReach);
        c.bounds = Intersection(c.bounds, {0, 0, width_, height_});
        if (c.clipped) c.bounds = Intersection(c.bounds, c.clip);
    }
    // A cover wider than what is really drawn would make FirstShown drop commands that still show.
    if (c.cover.w > 0) c.cover = Intersection(c.cover, c.bounds);  // the bounds hold the clip
    SignatureHash h;
    h.Add(c.signature);
    h.Add(c.texture);
    h.Add(static_cast<uint64_t>(c.opaque) | static_cast<uint64_t>(c.clipped) << 1);
    if (c.clipped) AddBytes(h, &c.clip, sizeof c.clip);
    AddBytes(h, &vertices_[c.firstVertex], n * sizeof(SDL_Vertex));
    // Indices as offsets from the command's first vertex, so that the same
    // drawing gives the same signature wherever it falls in the list.
    for (size_t i = c.firstIndex; i < c.indexEnd; ++i) h.Add(static_cast<uint64_t>(indices_[i] - static_cast<int>(c.firstVertex)));
    c.signature = h.value();
}

// Searches from the end, so the latest cover wins and the most is skipped. The covering command
// itself is still drawn; 0 means start at the beginning.
size_t DisplayList::FirstShown(const SDL_Rect& area) const {
    for (size_t i = commands_.size(); i-- > 0;)
        if (commands_[i].cover.w > 0 && Contains(commands_[i].cover, area)) return i;
    return 0;
}

void DisplayList::Draw(SDL_Renderer* r, DrawBatch& batch, ShapeLayers& layers, RenderStats& stats, const SDL_Rect* area) const {
    // What an opaque drawing hides wholly (the background under a full-screen
    // backdrop) is not drawn: those pixels would be set again.
    const size_t first = FirstShown(area ? *area : SDL_Rect{0, 0, width_, height_});
    bool clipSet = false;
    SDL_Rect current{0, 0, 0, 0};
    const auto clipTo = [&](const SDL_Rect* want) {
        if (!want && !clipSet) return;
        // An unchanged clip must not flush, or neighbouring commands could not share a batch.
        if (want && clipSet && std::memcmp(want, &current, sizeof current) == 0) return;
        batch.Flush(r, stats);  // the clip applies to what is drawn next
        clipSet = want != nullptr;
        // Copied by value, because `want` points at a local of the loop below.
        if (want) current = *want;
        SDL_RenderSetClipRect(r, want);
    };
    for (size_t i = first; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (area && (c.bounds.w <= 0 || SDL_HasIntersection(&c.bounds, area) != SDL_TRUE)) continue;
        SDL_Rect clip{0, 0, 0, 0};
        if (c.clipped) clip = area ? Intersection(c.clip, *area) : c.clip;
        else if (area) clip = *area;
        if (c.clipped && clip.w == 0) {
            // Nothing of it shows; a one-pixel clip outside the view hides it.
            clip = {-2, -2, 1, 1};
        }
        clipTo(c.clipped || area ? &clip : nullptr);
        switch (c.type) {
            case DrawCommand::Type::Fill:
                // Triangles collected so far lie under this, so they must go out first.
                batch.Flush(r, stats);
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, 255);
                // The background covers everything: no blending (much faster in software).
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(r, nullptr);
                // Blending is the resting state that DrawBatch::Flush also returns to.
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                break;
            case DrawCommand::Type::Layer:
                batch.Flush(r, stats);
                layers.DrawLayer(c.layer, stats);
                break;
            case DrawCommand::Type::Triangles: {
                batch.Use(r, c.texture, c.opaque, stats);
                // Read after Use, which may flush and empty the batch. With base 8 and firstVertex
                // 40, index 41 becomes 9.
                const int base = batch.vertexCount();
                for (size_t v = c.firstVertex; v < c.vertexEnd; ++v) {
                    const SDL_Vertex& x = vertices_[v];
                    batch.AddVertex({x.position.x, x.position.y}, x.color, {x.tex_coord.x, x.tex_coord.y});
                }
                for (size_t i = c.firstIndex; i + 2 < c.indexEnd; i += 3)
                    batch.AddTriangle(base + indices_[i] - static_cast<int>(c.firstVertex),
                                      base + indices_[i + 1] - static_cast<int>(c.firstVertex),
                                      base + indices_[i + 2] - static_cast<int>(c.firstVertex));
                break;
            }
        }
    }
    // The last triangles must go out while their clip is still set.
    batch.Flush(r, stats);
    if (clipSet) SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace lc
