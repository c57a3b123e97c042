#pragma once
// Console access to the player's options: "option" lists them, "option NAME VALUE" sets one as
// the options screen would; the "options" dump section shows them. "windowfocus lost|gained"
// stands in for the window's focus events.
namespace data {

void RegisterOptionCommands();

}  // namespace data
