/*
 * Holds one process-wide focus flag, true until Set changes it.
 */
#include "engine/core/AppFocus.h"

namespace engine::AppFocus {
namespace {
bool g_focused = true;
}

bool focused() { return g_focused; }
void Set(bool focused) { g_focused = focused; }

}  // namespace engine::AppFocus
