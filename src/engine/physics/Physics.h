#pragma once
// Queries and settings of the current PhysicsWorld. Queries see bodies and shapes as of the
// last step (or the last SyncTransforms). Without a world they find nothing.
// A direction need not be normalized; distances are along the normalized direction.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Everything but the layer named "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // First hit along the ray.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything lies on the segment from start to end.
    static bool Linecast(Vector3 start, Vector3 end, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the circle of that radius (the plane's sphere).
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // As OverlapSphere into a caller's buffer; returns how many were stored.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider OverlapSphere would list that `accept` takes; `accept` is asked before the
    // shape test, so a cheap question (a tag) spares the costly overlap of everything else.
    static Collider* OverlapSphereFirst(Vector3 position, float radius, const std::function<bool(Collider*)>& accept,
                                        uint32_t layerMask = kAllLayers,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, uint32_t layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Switches contacts between two colliders off (or on again), also while they touch.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static void SyncTransforms();
};

}  // namespace engine
