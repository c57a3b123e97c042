// Arena layouts (and the hazards inside them): any text is read without a crash; a layout that
// loads without problems has the spawn points a fight needs, and is built into a live arena and
// stepped, so a number the reader lets through cannot abort inside Box2D.
#include "FuzzInput.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterLayers.h"
#include "fighters/FighterPhysics.h"
#include "gameplay/LayoutBuilder.h"
#include "gameplay/LayoutLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    gameplay::LayoutLibrary lib;
    lib.AddText("fuzz.json", fuzz::Text(data, size));
    for (int id : lib.Ids()) {
        const gameplay::LayoutDef* def = lib.Find(id);
        FUZZ_CHECK(def != nullptr);
        FUZZ_CHECK(def->players.size() >= 2 && def->bots.size() >= 4 && def->weapons.size() >= 3);
        fighters::DefineFighterLayers();
        engine::Engine engine;
        engine::PhysicsWorld world(engine);
        fighters::UseFighterPhysics(world);
        gameplay::LayoutBuilder::Build(*def, {0, 0, 0});
        for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60.0f);
    }
    return 0;
}
