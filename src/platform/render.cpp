#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

namespace lc {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Points are kept in the order they were laid, so those that have had their
    // time are the oldest. With the oldest time and the newest place at hand, a
    // trail that stands still costs a glance while none of its points is due.
    if (!points_.empty() && now - oldestTime_ > time) {
        const auto kept = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return !(now - p.time > time); });
        points_.erase(points_.begin(), kept);
        if (!points_.empty()) oldestTime_ = points_.front().time;
    }
    if (!emitting) return;
    const Vector3 pos = transform()->position();
    if (points_.empty() || (pos - newestPosition_).magnitude() >= minVertexDistance) {
        if (points_.empty()) oldestTime_ = now;
        points_.push_back(Point{pos, now});
        newestPosition_ = pos;
    }
}

void TrailRenderer::Clear() {
    points_.clear();
    SetFrameHooksPaused(false);
}

void TrailRenderer::Finish() {
    if (!emitting) return;
    const Vector3 pos = transform()->position();
    if (points_.empty()) oldestTime_ = Time::time();
    points_.push_back(Point{pos, Time::time()});
    newestPosition_ = pos;
    emitting = false;
    SetFrameHooksPaused(true);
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
    if (count <= 0) return;  // most frames of a steady emission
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
    // Ages, moves and drops the particles whose time is up, in one pass.
    const size_t count = particles_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        p.position += p.velocity * dt;
        if (p.age >= p.lifetime) continue;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    if (kept != count) particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(kept), particles_.end());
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
