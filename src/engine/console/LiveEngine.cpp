/*
 * Looks up this thread's current engine on each call and fails the command without one.
 */
#include "engine/console/LiveEngine.h"

#include "engine/console/CommandArgs.h"
#include "engine/core/Engine.h"

namespace engine {

Engine& LiveEngine(const CommandArgs& a) {
    Engine* e = Engine::currentOrNull();
    if (!e) a.Fail("no game is running");
    return *e;
}

}  // namespace engine
