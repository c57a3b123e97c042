#pragma once
// What Escape and pad B do while the panel this sits on (or above its dimmer) holds the key
// focus. The UI answers the back itself then, and the frame's back is taken, so the screen's
// own Escape handling (the pause toggle, the menu's back) does not act on it a second time.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class UIBackHandler : public Component {
public:
    Event<> onBack;
};

}  // namespace engine
