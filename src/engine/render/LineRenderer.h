/*
 * Plain public fields hold the path and its look; AddRequests reads them afresh each time, so
 * edits need no notification.
 */
#pragma once
// A polyline through its positions: in the object's local space unless useWorldSpace.
#include <vector>

#include "engine/core/Tintable.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class LineRenderer : public RenderComponent, public Tintable {
public:
    std::vector<Vector3> positions{Vector3{0, 0, 0}, Vector3{0, -1, 0}};
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.1f;   // world units
    Color color = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    // A negative count empties the path; growing it appends default points.
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : n); }
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && index < positionCount()) positions[index] = p;
    }
    // Throws std::out_of_range for a bad index, negative ones included, where SetPosition ignores
    // it.
    Vector3 GetPosition(int index) const { return positions.at(index); }

    Color tint() const override { return color; }
    void SetTint(Color c) override { color = c; }

protected:
    void AddRequests(DrawList& list) override;
};

}  // namespace engine
