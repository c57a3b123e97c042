#pragma once
// Short-lived particles simulated in world space: bursts (Emit) or a steady rate while playing.
// Each particle leaves the object's position in a direction within `spreadAngle` degrees of the
// object's up axis (360: any), at a speed in [startSpeedMin, startSpeedMax], falls with
// `gravity`, shrinks from startSize to endSize and, with `fade`, fades out over its lifetime.
#include <string>
#include <vector>

#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class ParticleSystem : public RenderComponent, public Tintable {
public:
    Color startColor = Color::white();
    // A second colour: each particle's colour is a random mix of the two (same colour: none).
    Color startColor2 = Color::white();
    bool randomBetweenColors = false;
    float startLifetime = 1;        // seconds
    float lifetimeSpread = 0.3f;    // share of the lifetime that varies at random
    float startSpeedMin = 2, startSpeedMax = 5;
    float spreadAngle = 360;        // degrees, around the object's up axis
    float emitRadius = 0;           // particles start within this distance of the object
    Vector2 gravity{0, -9.81f};     // world units per second squared
    float damping = 0;              // share of the velocity lost per second
    float startSize = 0.3f, endSize = 0.05f;
    float angularSpeed = 0;         // degrees per second, random sign
    bool fade = true;
    std::string sprite = "particle";  // empty: plain squares
    int maxParticles = 1000;
    bool playOnAwake = false;
    int burstOnPlay = 0;            // particles emitted at once when Play starts
    bool useUnscaledTime = false;
    // Particles that fall to floorY stop there, flattened, and fade over restLifetime seconds
    // (blood on the ground).
    bool landOnFloor = false;
    float floorY = -1e9f;
    float restLifetime = 2;

    // Steady emission while playing, in particles per second.
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond);
    void Emit(int count);
    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Color tint() const override { return startColor; }
    void SetTint(Color c) override { startColor = c; startColor2 = c; }

    void Start() override;
    void Update() override;

protected:
    void AddRequests(DrawList& list) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, rotation = 0, spin = 0;
        float landedAt = -1, landedSize = 0;  // age and size when it settled on the floor
        Color color;
    };
    std::vector<Particle> particles_;
    std::vector<ParticleQuad> quads_;
    bool playing_ = false;
    float rateOverTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
