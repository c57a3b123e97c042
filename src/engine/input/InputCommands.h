#pragma once

namespace engine {
class InputSystem;
// key NAME down|up|tap, pointer X Y down|move|up [ID], and the "input" part of `dump`.
void RegisterInputCommands(InputSystem& input);
}  // namespace engine
