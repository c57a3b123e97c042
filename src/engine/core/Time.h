#pragma once
// Game time as components see it. Scaled time drives gameplay and stands still while the time
// scale is 0; unscaled time keeps counting frames; real time is the wall clock since start.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;          // scaled seconds since start (fixed time inside a physics step)
    double frameTime = 0;     // scaled seconds at the start of this frame
    double fixedTime = 0;     // scaled seconds of the last physics step
    double unscaledTime = 0;  // frame-stepped seconds, ignoring the time scale
    double realtime = 0;      // wall clock since start (frame-stepped when headless, see Engine)
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 60;
};

class Time {
public:
    static float deltaTime();  // the fixed step inside a physics step
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static int64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
