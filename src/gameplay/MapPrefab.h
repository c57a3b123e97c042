#pragma once
// The root of one arena layout in the scene: its spawn points and the slide that carries its
// scenery in from the left and out to the right between waves. Spawn points are direct
// children of the root and never move; everything else sits under the child "tweener".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"

namespace gameplay {

class MapPrefab : public engine::Component {
public:
    static constexpr float kSlideDistance = 150;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kGroundOrder = 120;
    static constexpr int kSoilOrder = 121;

    int prefabID = 0;
    int prefabWorld = 0;
    std::vector<engine::Ref<engine::Transform>> playerSpawnPosition, botSpawnPosition, weaponsSpawnPosition;
    engine::Ref<engine::TweenPosition> tweenerP;
    engine::Ease curve = engine::Ease::EaseOut;
    std::vector<engine::Ref<engine::Rigidbody>> savedRb;
    // The playable area, for the camera clamp.
    float boundsMinX = -30, boundsMaxX = 30, boundsMinY = -5, boundsMaxY = 25;

    // Raised when the slide-in ends, before the bodies held during it are let go.
    engine::Event<> OnSlideInDone;

    // Ground behaviour and drawing order of the scenery, then the slide tween.
    void Awake() override;

    void TweenShow();
    void TweenHide();
    void OnDoneTween();
    // Puts the scenery at the slide start, kSlideDistance to the left, ready for TweenShow.
    void ResetSlide();
    // Fills the three spawn lists from the children's names, each sorted by world x.
    void GetSpawnPositions();

private:
    void CreateSlideTween();
    bool IsSpawnPoint(const engine::Transform* t) const;
};

}  // namespace gameplay
