#pragma once
// The developer gallery's screen-space board: every shape kind, every named sprite, text in
// the three alphabets with markup, and filled sprites, drawn straight into the draw list.
#include "engine/render/RenderComponent.h"

namespace app {

class GalleryBoard : public engine::RenderComponent {
protected:
    void AddRequests(engine::DrawList& list) override;

private:
    void Shapes(engine::DrawList& list);
    void Sprites(engine::DrawList& list);
    void Texts(engine::DrawList& list);
    void Fills(engine::DrawList& list);
};

}  // namespace app
