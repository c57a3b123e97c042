/*
 * Gives static access to the clock values of the current engine and supplies the two clocks that
 * routine waits use. Nothing is stored here: each call looks up the engine's time state again, and
 * the setters clamp some values before writing them.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
namespace {
TimeState& T() { return Engine::current().time; }
}  // namespace

// Inside a fixed step this returns the step length, so movement scaled by it suits both kinds of
// update.
float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// The floor keeps the step above zero: 0 becomes 0.0005.
void Time::SetFixedDeltaTime(float seconds) { T().fixedDeltaTime = std::max(0.0005f, seconds); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
int64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

namespace detail {
double ScaledNow() { return T().time; }
double RealNow() { return T().realtime; }
}  // namespace detail

}  // namespace engine
