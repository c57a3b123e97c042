#pragma once

namespace engine {
// kv set KEY VALUE int|float|text, kv get KEY, kv del KEY.
void RegisterStoreCommands();
}  // namespace engine
