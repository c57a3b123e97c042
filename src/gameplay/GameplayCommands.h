#pragma once
// Console commands of level runs (play, prepare, start, tryfree, endless, restart, next, menu,
// pause, autoplay) and the `gameplay` part of `dump`.
namespace gameplay {
void RegisterGameplayCommands();
}
