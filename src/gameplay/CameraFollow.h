#pragma once
// Keeps every fighter of the fight in view: centres the camera on the box around their hips and
// widens or narrows the view with it, smoothly. The fight is the player and the living enemies
// within fightRadius of it (a far, idle bot does not pull the view away). Follows the level
// controller's roster, or its own list in scenes without one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "fighters/Stickman.h"

namespace gameplay {

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCam;
    float CameraSmoothTime = 0.1f;
    bool allowFollow = false;
    // World units: every hip of the fight stays this far inside the view's edges (a body reaches
    // about this far from its hip); enemies further than fightRadius from the player are left out.
    float viewMargin = 6;
    float fightRadius = 70;  // the width of a usual arena: in those, nobody is left out
    std::vector<engine::Ref<fighters::Stickman>> listPlayers;

    // Where the view wants to be for these hips: the centre and the orthographic size.
    struct Framing {
        engine::Vector3 position;
        float size = 15;
    };
    static Framing Frame(const std::vector<engine::Vector3>& hips);
    // The framing widened, for a view of this aspect, until every hip is viewMargin inside it.
    Framing Fit(Framing f, const std::vector<engine::Vector3>& hips, float aspect) const;
    // The hips the camera frames now: the fight's, or every fighter's without a player.
    std::vector<engine::Vector3> FightHips() const;

    void ResetCamera();
    // Keeps the view inside the arena: it never shows beyond these world bounds sideways (it
    // zooms in when the arena is narrower than the wanted view). A fight spread wider than a
    // short arena's height allows rests the view on the floor and shows sky above the top bound.
    void SetBounds(float minX, float maxX, float minY, float maxY);
    void ClearBounds();
    bool HasBounds() const { return hasBounds_; }
    // The framing pulled inside the bounds, for a view of the given aspect (width / height).
    Framing Clamp(Framing f, float aspect) const;

    void Awake() override;
    void LateUpdate() override;

private:
    const std::vector<engine::Ref<fighters::Stickman>>& Roster() const;
    bool hasBounds_ = false;
    float minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace gameplay
