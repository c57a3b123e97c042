#pragma once
// Turns a layout definition into a live arena: the root with its MapPrefab, one solid object per
// scenery piece (tag and layer "Ground"), the props, the spawn points and the hazards.
#include "engine/core/Math.h"
#include "gameplay/LayoutDef.h"
#include "gameplay/MapPrefab.h"

namespace gameplay {

class LayoutBuilder {
public:
    static constexpr int kWallOrder = 5;
    static constexpr int kPlatformOrder = 6;
    static constexpr int kDecoOrder = 4;
    static constexpr int kPropBackOrder = 2;
    static constexpr int kPropFrontOrder = 125;

    static MapPrefab* Build(const LayoutDef& def, engine::Vector3 origin);
};

}  // namespace gameplay
