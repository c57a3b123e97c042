#pragma once
// The kind of run the menu starts.

namespace data {

enum class GAME_MODE { NORMAL = 0, ENDLESS = 1, TRYFREE = 2 };

}  // namespace data
