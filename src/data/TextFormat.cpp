/*
 * Copies the format from left to right; inserted text is not scanned again, so an argument
 * containing "{0}" stays literal.
 */
#include "data/TextFormat.h"

namespace data {

std::string FormatText(std::string_view format, std::string_view arg) {
    std::string out;
    out.reserve(format.size() + arg.size());
    for (size_t pos = 0; pos < format.size();) {
        if (format.compare(pos, 3, "{0}") == 0) {
            out += arg;
            pos += 3;
        } else {
            out += format[pos++];
        }
    }
    return out;
}

}  // namespace data
