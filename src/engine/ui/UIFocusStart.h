#pragma once
// Marks where the key focus starts when this widget's panel opens: its main action, the first
// setting, or the safe answer of a question. Among several marks on screen the highest priority
// wins; without any the focus starts on the largest widget.
#include "engine/core/Component.h"

namespace engine {

class UIFocusStart : public Component {
public:
    int priority = 1;
};

}  // namespace engine
