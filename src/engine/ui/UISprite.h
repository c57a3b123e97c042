#pragma once
// A named sprite of the sprite registry stretched over the widget's rectangle. A Filled sprite
// shows only fillAmount of itself (health bars, the loading bar, the skill cooldown).
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

enum class UISpriteType : uint8_t { Simple, Sliced, Filled };
enum class UIFillDirection : uint8_t { Horizontal, Vertical, Radial360 };

class UISprite : public UIWidget {
public:
    std::string spriteName;
    UISpriteType type = UISpriteType::Simple;
    UIFillDirection fillDirection = UIFillDirection::Horizontal;
    float fillAmount = 1;
    bool invert = false;      // fill from the other side
    bool flipX = false;
    bool flipY = false;
    float border = 0;         // Sliced: corner size in design units

    // Takes the sprite's natural size ("native size"); changing spriteName keeps the size.
    void MakePixelPerfect();

    void Draw(DrawList& list, const UIDrawState& state) override;
    const char* kind() const override { return "sprite"; }
};

}  // namespace engine
