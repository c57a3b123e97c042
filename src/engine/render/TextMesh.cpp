/*
 * Turns an object's text and world transform into one text draw request, so that the text follows
 * the object's position, rotation and size.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/WorldPose.h"

namespace engine {

void TextMesh::AddRequests(DrawList& list) {
    if (text.empty() || color.a <= 0) return;
    WorldPose pose = WorldPose::From(transform()->LocalToWorld());
    TextDraw t;
    t.text = text;
    t.position = pose.position;
    // A mirrored matrix gives a negative y scale, hence the absolute value.
    t.fontSize = fontSize * std::fabs(pose.scale.y);
    t.color = color;
    t.align = align;
    t.valign = valign;
    t.bold = bold;
    t.outlineColor = outlineColor;
    t.outlineWidth = outlineWidth * std::fabs(pose.scale.y);
    t.rotation = pose.rotation;
    list.Text(t);
}

}  // namespace engine
