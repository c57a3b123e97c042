/*
 * Works out the glint's place, fade and turn from the clock alone, keeping no progress between
 * frames.
 */
#include "gameplay/hazards/Gleam.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gameplay::hazards {
using namespace engine;

void Gleam::Update() {
    float cycle = sweepTime + pause;
    if (cycle <= 0 || !glint) return;
    // With the default times a cycle lasts 2.8 seconds; 0.3 seconds in, the glint is halfway, at
    // its brightest 0.9 alpha.
    float t = std::fmod(Time::time() + phase, cycle);
    float f = t < sweepTime ? t / sweepTime : 1;
    transform()->localPosition = Vector3::Lerp(from, to, f);
    float alpha = t < sweepTime ? std::sin(f * 3.14159265f) : 0;
    glint->color = glint->color.WithAlpha(0.9f * alpha);
    transform()->localRotation = 45 + f * 90;
}

}  // namespace gameplay::hazards
