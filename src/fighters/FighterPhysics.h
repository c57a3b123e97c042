#pragma once
// The game's gravity, about two and a half times Earth's: jumps are short and snappy instead of floaty.
// The fighter template (jump, height keeper, drives) is tuned against it, so every world that
// holds fighters is made with it. Most of the torso's weight sits in the neck: the jump lifts
// hip and neck, while the wall jump's sideways push and the walk push move the hip alone.
//
// The solver's iterations a step. Six velocity passes hold every limb joint within a few hundredths
// of a unit in a brawl, as eight do, for a twentieth less of the frame. Three position passes are
// needed: with two, fighters land and stand differently enough that the autoplayer loses the
// swinging-log level two to three times as often.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace fighters {

inline constexpr engine::Vector3 kGravity{0, -25.0f, 0};
inline constexpr int kSolverVelocityIterations = 6;
inline constexpr int kSolverPositionIterations = 3;

// Sets a world up for fighters: their gravity and their solver.
inline void UseFighterPhysics(engine::PhysicsWorld& world) {
    world.SetGravity(kGravity);
    world.velocityIterations = kSolverVelocityIterations;
    world.positionIterations = kSolverPositionIterations;
}

}  // namespace fighters
