#pragma once
// The engine a command acts on: whichever runs now. A command registered once outlives the
// engine it was registered with (tests make many), so none keeps a reference to one.
namespace engine {

class CommandArgs;
class Engine;

// Fails the command when no engine runs.
Engine& LiveEngine(const CommandArgs& a);

}  // namespace engine
