// The templates: the first byte picks fighter, weapons, bullets or effects. Every text is
// checked; one that passes the check must then load without an exception or a crash, and a
// fighter that loads is built as a live ragdoll and stepped, as a level would.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "app/TemplateCheck.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterLayers.h"
#include "fighters/FighterPhysics.h"
#include "fighters/FighterTemplate.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/WeaponLibrary.h"
#include "gameplay/ParticleEffectDef.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    int kind = data[0] % 4;
    std::string s = fuzz::Text(data + 1, size - 1);
    nlohmann::json j = nlohmann::json::parse(s, nullptr, false);
    switch (kind) {
        case 0:
            if (app::TemplateCheck::CheckFighter(j).empty()) {
                fighters::FighterTemplate t = fighters::FighterTemplate::FromJson(j);
                fighters::DefineFighterLayers();
                engine::Engine engine;
                engine::PhysicsWorld world(engine);
                fighters::UseFighterPhysics(world);
                fighters::StickmanBuilder::Build(t, {0, 0, 0});
                for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60.0f);
            }
            break;
        case 1: {
            bool ok = app::TemplateCheck::CheckWeapons(j).empty();
            fighters::WeaponLibrary lib;
            // The library reports broken entries itself and must survive any text.
            lib.LoadFromJson(s, "{\"bullets\": []}");
            (void)ok;
            break;
        }
        case 2: {
            app::TemplateCheck::CheckBullets(j);
            fighters::WeaponLibrary lib;
            lib.LoadFromJson("{\"weapons\": []}", s);
            break;
        }
        case 3:
            if (app::TemplateCheck::CheckEffects(j).empty())
                for (auto it = j["effects"].begin(); it != j["effects"].end(); ++it)
                    gameplay::ParticleEffectDef::FromJson(it.key(), it.value());
            break;
    }
    return 0;
}
