#pragma once
// The builders of each hazard kind, from a read definition. HazardBuilder checks the entry and
// calls BuildHazard; each kind's object tree (colliders, behaviours, art) is made here.
#include "gameplay/hazards/HazardDefs.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay::hazards {

engine::GameObject* BuildHazard(const HazardDef& def, engine::Transform* parent);

// Traps that lie still (HazardKinds.cpp).
void BuildKillZone(engine::GameObject* root, const KillZoneDef& d);
void BuildSpikes(engine::GameObject* root, const SpikesDef& d);
void BuildBomb(engine::GameObject* root, const BombDef& d);
// Things that swing and roll (HazardKindsMoving.cpp).
void BuildSpikedBall(engine::GameObject* root, const SpikedBallDef& d);
void BuildSpikeRoller(engine::GameObject* root, const SpikeRollerDef& d);
void BuildSwing(engine::GameObject* root, const SwingDef& d);
// Things on a timer or a watch (HazardKindsTimed.cpp).
void BuildFireTotem(engine::GameObject* root, const FireTotemDef& d);
void BuildLaser(engine::GameObject* root, const LaserDef& d);
void BuildWater(engine::GameObject* root, const WaterDef& d);

}  // namespace gameplay::hazards
