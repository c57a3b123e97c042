#pragma once
// Fills the placeholder {0} of a language text.
#include <string>
#include <string_view>

namespace data {

// Every "{0}" in `format` becomes `arg`; the rest is kept as it is.
std::string FormatText(std::string_view format, std::string_view arg);

}  // namespace data
