/*
 * Keeps only the number of the world on show and finds its look in the shared palette whenever it
 * is needed; Show sets the contrast band and camera colour at the switch, while AddRequests
 * repaints from the current view and clock.
 */
#include "gameplay/WorldBackdrop.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "fighters/FighterContrast.h"
#include "gameplay/BackdropPainter.h"
#include "gameplay/WorldPalette.h"

namespace gameplay {
using namespace engine;

void WorldBackdrop::Awake() {
    if (!instance) instance = this;
    sortingOrder = BackdropPainter::kSkyOrder;
}

void WorldBackdrop::OnDestroy() {
    // Only the registered backdrop clears the band, so destroying a second one leaves the band in
    // use untouched.
    if (instance.get() == this) fighters::FighterContrast::ClearBackground();
    RenderComponent::OnDestroy();
}

const WorldLook* WorldBackdrop::look() const { return WorldPalette::Shared().Find(world_); }

void WorldBackdrop::Show(int world) {
    world_ = world;
    const WorldLook* l = look();
    if (!l) {
        world_ = -1;
        fighters::FighterContrast::ClearBackground();
        return;
    }
    fighters::FighterContrast::SetBackground(l->bandMin, l->bandMax);
    if (Camera* cam = Camera::main()) cam->backgroundColor = l->skyHorizon;
}

void WorldBackdrop::AddRequests(DrawList& list) {
    const WorldLook* l = look();
    Camera* cam = Camera::main();
    if (!l || !cam) return;
    BackdropPainter(*l, cam->View().visibleWorld(), Time::time()).Paint(list);
}

}  // namespace gameplay
