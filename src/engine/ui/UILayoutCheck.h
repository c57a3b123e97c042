#pragma once
// Faults of the visible UI a player would notice, each "kind: path ..." in draw order:
//   off screen        a widget leaves the window
//   overflow          a label's text does not fit its box (or shrank past reading)
//   text overlaps     a label's drawn text runs into another widget of its layer (a widget
//                     that holds the whole text from below is its background, not a fault)
//   text over modal   a label drawn above a modal panel (a dim that takes every press) that it
//                     does not belong to (overlay roots drawn above the modal's root excepted)
//   outside safe area a label's text within the margin of the window's edge (text on a strip
//                     laid flush against the edge, like an ad banner, excepted)
// A layer is what lies between two modal dims: under a modal, covering is the point.
#include <string>
#include <vector>

namespace engine {

class UISystem;

struct UILayoutCheckOptions {
    float safeMargin = 12;  // widget units; rounded phone corners and bezels eat about this much
};

std::vector<std::string> CheckUILayout(UISystem& ui, const UILayoutCheckOptions& options = {});

}  // namespace engine
