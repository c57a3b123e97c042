/*
 * Checks that the named particle effects load with usable layers, and that parsing is forgiving: a
 * missing field takes its default, a layer with a wrongly typed field is dropped, and an unknown
 * name gives an empty definition instead of a failure.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gameplay/ParticleEffectDef.h"

using gameplay::ParticleEffectDef;

TEST(ParticleEffectDefTest, EveryManagerEffectShipsWithLayers) {
    for (const char* name : {"jumpPar", "hitPar", "exploPar", "runPar", "jumpPar2", "healthpar", "buffpar"}) {
        ParticleEffectDef def = ParticleEffectDef::Named(name);
        EXPECT_FALSE(def.layers.empty()) << name;
        for (const auto& l : def.layers) {
            EXPECT_GT(l.startLifetime, 0) << name;
            EXPECT_GT(l.burst, 0) << name;
        }
    }
}

TEST(ParticleEffectDefTest, AbsentFieldsKeepDefaultsAndBadLayersAreSkipped) {
    // The second layer has text for its burst, so one of two survives; three colour numbers leave
    // alpha at 1.
    auto layers = nlohmann::json::parse(R"([{"burst": 3, "startColor": [1, 0, 0]}, {"burst": "many"}])");
    ParticleEffectDef def = ParticleEffectDef::FromJson("test", layers);
    ASSERT_EQ(def.layers.size(), 1u);
    EXPECT_EQ(def.layers[0].burst, 3);
    EXPECT_FLOAT_EQ(def.layers[0].startColor.a, 1);
    EXPECT_FLOAT_EQ(def.layers[0].gravity.y, ParticleEffectDef::FromJson("d", nlohmann::json::parse("[{}]")).layers[0].gravity.y);
    EXPECT_TRUE(ParticleEffectDef::Named("no such effect").layers.empty());
}
