#pragma once
// The engine and systems a command acts on: whichever run now. A command registered once outlives
// the engine it was registered with (tests make many), so none keeps a reference to one.
namespace engine {

class CommandArgs;
class Engine;

// Fails the command when no engine runs.
Engine& LiveEngine(const CommandArgs& a);

// The running system of a kind that keeps its current one (`T::instance()`); fails the command
// naming `what` when there is none.
template <typename T> T& LiveSystem(const CommandArgs& a, const char* what);

}  // namespace engine

#include <string>

#include "engine/console/CommandArgs.h"

template <typename T> T& engine::LiveSystem(const CommandArgs& a, const char* what) {
    T* live = T::instance();
    if (!live) a.Fail(std::string("no ") + what + " in this run");
    return *live;
}
