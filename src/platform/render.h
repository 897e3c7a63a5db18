#pragma once
// What the world draws, as plain components; a backend (SDL window or offscreen
// software renderer) reads them. Sort order: lower first, the same order by
// creation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace lc {

struct Material {
    std::string name;
    Color color = Color::white();
};
using MaterialPtr = std::shared_ptr<Material>;

// A picture, drawn procedurally by the backends from its kind and colours, or
// from pixels loaded from the data folder.
struct Sprite {
    // Triangle (point up), Diamond, Pentagon, Hexagon and Octagon are regular
    // outlines fitted to the size; Cross is a plus sign with arms a third wide.
    enum class Shape {
        Circle, Ring, RoundedRect, Rect, Star, Image,
        Triangle, Diamond, Pentagon, Hexagon, Octagon, Cross
    } shape = Shape::Circle;
    std::string name;
    Vector2 size{1, 1};          // world units (or reference pixels in UI)
    float cornerRadius = 0.2f;   // RoundedRect, fraction of the smaller side
    int width = 0, height = 0;   // Image pixels
    std::vector<uint8_t> rgba;   // Image pixels, row 0 at the top
};
using SpritePtr = std::shared_ptr<Sprite>;

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three indices per triangle
    std::vector<Color> colors;   // empty or one per vertex
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Bumped on every colour write so that renderers know to re-upload.
    uint64_t version = 0;
    void SetColors(const std::vector<Color>& c) { colors = c; ++version; }
};
using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter : public Component {
public:
    MeshPtr sharedMesh;
};

class MeshRenderer : public Component {
public:
    MaterialPtr material;
    int sortingOrder = 0;
};

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
};

// Marks laid along a trail over its own colour, measured from where it began
// so that they stay put while the trail grows.
enum class TrailPattern {
    None,
    Stripe,  // a thin line along the middle
    Dashes,  // short pieces along the middle
    Dots,    // round spots along the middle
    Bands,   // bars across the whole width
};

// Records where its object has been; the backend draws a ribbon through the points.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        float time;
    };
    float time = 0.5f;              // seconds a point stays
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.05f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    MaterialPtr material;
    int sortingOrder = 0;
    bool emitting = true;
    TrailPattern pattern = TrailPattern::None;
    Color patternColor = Color::white();
    float patternPeriod = 0.5f;  // world units from one mark to the next

    const std::vector<Point>& points() const { return points_; }
    // Forgets every point; a finished trail lays again.
    void Clear();
    // For an object that will not move again: lays a last point where it is and
    // stops (emitting off). It draws as it would emitting on and costs nothing
    // per frame; it keeps its points as they are until it is cleared or
    // switched off and on again, and then lays anew.
    void Finish();

protected:
    void LateUpdate() override;
    void OnEnable() override { Clear(); }

private:
    std::vector<Point> points_;
    float oldestTime_ = 0;   // of points_.front()
    Vector3 newestPosition_;  // of points_.back()
};

class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    MaterialPtr material;
    int sortingOrder = 0;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int i, Vector3 p) {
        if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
    }
    Vector3 GetPosition(int i) const { return positions.at(static_cast<size_t>(i)); }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }
};

// A small burst or stream of round particles; simulated here, drawn by the backend.
class ParticleEffect : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
    };
    Color startColor = Color::white();
    float startSize = 0.15f;
    float startSpeed = 1.0f;
    float startLifetime = 0.6f;
    float duration = 1.0f;
    float emissionRate = 0.0f;  // particles per second while playing
    int burstCount = 12;        // particles at Play
    bool loop = false;
    bool playOnAwake = true;
    int sortingOrder = 0;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool playOnNextUpdate_ = false;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    uint32_t seed_ = 12345;
};

}  // namespace lc
