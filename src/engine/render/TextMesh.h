#pragma once
// World-space text on an object ("zzz", "...", "!" above a fighter): anchored at the object's
// position, fontSize in world units, markup allowed.
#include <string>

#include "engine/core/Tintable.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class TextMesh : public RenderComponent, public Tintable {
public:
    std::string text;
    float fontSize = 1;   // world units
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;

    Color tint() const override { return color; }
    void SetTint(Color c) override { color = c; }

protected:
    void AddRequests(DrawList& list) override;
};

}  // namespace engine
