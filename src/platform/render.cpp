#include "platform/render.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

namespace lc {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
    if (!emitting) return;
    const Vector3 pos = transform()->position();
    if (points_.empty() || (pos - points_.back().position).magnitude() >= minVertexDistance)
        points_.push_back(Point{pos, now});
}

void ParticleEffect::OnEnable() {
    particles_.clear();
    // As in the usual engines the first burst leaves at the first update, from
    // wherever the object has been put by then: objects are often switched on
    // first and placed right after.
    playOnNextUpdate_ = playOnAwake;
}

void ParticleEffect::Play() {
    playOnNextUpdate_ = false;
    playing_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Emit(int count) {
    const Vector3 origin = transform()->position();
    for (int i = 0; i < count; ++i) {
        // A small deterministic generator keeps replays identical.
        seed_ = seed_ * 1664525u + 1013904223u;
        const float angle = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.0f * Mathf::PI;
        seed_ = seed_ * 1664525u + 1013904223u;
        const float speed = startSpeed * (0.5f + 0.5f * static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24));
        particles_.push_back(Particle{origin, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0, startLifetime, startSize});
    }
}

void ParticleEffect::Update() {
    if (playOnNextUpdate_) {
        playOnNextUpdate_ = false;
        Play();
    }
    const float dt = Time::deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    if (emissionRate > 0) {
        emitCarry_ += emissionRate * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    if (elapsed_ >= duration) {
        if (loop) {
            elapsed_ = 0;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

}  // namespace lc
