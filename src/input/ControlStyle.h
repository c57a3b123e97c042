#pragma once
// The two on-screen control schemes; the stored "Control" setting holds one of them.

namespace input {

enum class CONTROL_STYLE { ONE_JOYSTICK = 0, TWO_JOYSTICK = 1 };

}  // namespace input
