#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Effects draw from their own stream: turning particles off must not change the game's
// random draws, so a seeded run stays the same.
float Rand01() { return Random::Effects().value(); }

float RandRange(float a, float b) { return a + (b - a) * Rand01(); }

}  // namespace

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::SetRateOverTime(float perSecond) {
    rateOverTime_ = perSecond;
    if (perSecond > 0) WakeUp();
}

void ParticleSystem::Play() {
    WakeUp();
    playing_ = true;
    if (burstOnPlay > 0) Emit(burstOnPlay);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitDebt_ = 0;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    WakeUp();
    Affine2D m = transform()->LocalToWorld();
    Vector2 origin{m.tx, m.ty};
    Vector2 up = m.ApplyVector({0, 1}).normalized();
    if (up.sqrMagnitude() == 0) up = {0, 1};
    float upAngle = std::atan2(up.y, up.x);
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float ang = upAngle + RandRange(-0.5f, 0.5f) * spreadAngle * kDeg2Rad;
        Vector2 dir{std::cos(ang), std::sin(ang)};
        float r = emitRadius * std::sqrt(Rand01());
        float ra = RandRange(0, 2 * kPi);
        p.position = origin + Vector2{std::cos(ra), std::sin(ra)} * r;
        p.velocity = dir * RandRange(startSpeedMin, startSpeedMax);
        p.lifetime = std::max(0.01f, startLifetime * (1 - lifetimeSpread * Rand01()));
        p.rotation = RandRange(0, 360);
        p.spin = angularSpeed * (Rand01() < 0.5f ? -1.0f : 1.0f);
        p.color = randomBetweenColors ? Color::Lerp(startColor, startColor2, Rand01()) : startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    // A burst that has faded waits for its object to go: nothing to move, nothing to emit.
    // Most systems in a brawl are such, so it leaves the frame passes until played again.
    if (particles_.empty() && (!playing_ || rateOverTime_ <= 0)) {
        Rest();
        return;
    }
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0) return;
    if (playing_ && rateOverTime_ > 0) {
        emitDebt_ += rateOverTime_ * dt;
        int n = int(emitDebt_);
        emitDebt_ -= n;
        if (n > 0) Emit(n);
    }
    float keep = damping > 0 ? std::max(0.0f, 1 - damping * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.landedAt >= 0) continue;
        p.velocity += gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        if (landOnFloor && p.position.y <= floorY && p.velocity.y < 0) {
            p.position.y = floorY;
            p.velocity = {};
            p.landedAt = p.age;
            float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            p.landedSize = std::max(startSize + (endSize - startSize) * t, endSize);
            p.lifetime = p.age + restLifetime;
            p.rotation = 0;
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AddRequests(DrawList& list) {
    if (particles_.empty()) return;
    quads_.clear();
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        ParticleQuad q;
        q.center = p.position;
        q.size = startSize + (endSize - startSize) * t;
        q.rotation = p.rotation;
        q.color = p.color;
        if (p.landedAt >= 0) {
            // A drop on the floor: its landing size, fading out over its rest.
            q.size = p.landedSize;
            float rest = std::clamp((p.age - p.landedAt) / std::max(restLifetime, 0.01f), 0.0f, 1.0f);
            q.color.a *= std::clamp((1 - rest) / 0.5f, 0.0f, 1.0f);
            quads_.push_back(q);
            continue;
        }
        // Fade over the last part of the life, so a burst reads clearly first.
        if (fade) q.color.a *= std::clamp((1 - t) / 0.6f, 0.0f, 1.0f);
        quads_.push_back(q);
    }
    list.Particles(quads_, sprite);
}

}  // namespace engine
