#pragma once
// The parallax background of the world being played (0 BANG ice, 1 CHIEU dusk city, 2 GAI
// desert canyon, 3 LAZE neon lab, 4 LUA volcano, 5 NHAT sea shore, 6 SAU dark forest), drawn
// behind everything from assets/templates/worlds.json and moving with the camera at each
// layer's parallax rate. Showing a world also tells the fighters which background they must
// stay readable on (FighterContrast).
#include "engine/core/Ref.h"
#include "engine/render/RenderComponent.h"

namespace gameplay {

struct WorldLook;

class WorldBackdrop : public engine::RenderComponent {
public:
    static inline engine::Ref<WorldBackdrop> instance;

    // Shows world 0..6; any other number hides the backdrop.
    void Show(int world);
    int world() const { return world_; }
    const WorldLook* look() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void AddRequests(engine::DrawList& list) override;

private:
    int world_ = -1;
};

}  // namespace gameplay
