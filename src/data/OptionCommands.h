#pragma once
// Console access to the player's options: "option" lists them, "option NAME VALUE" sets one as
// the options screen would; the "options" dump section shows them.
namespace data {

void RegisterOptionCommands();

}  // namespace data
