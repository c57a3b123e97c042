#pragma once
// Decoding UTF-8 text one code point at a time. Bad bytes read as U+FFFD: stray continuation
// bytes, lead bytes F5-FF, cut sequences, overlong forms and UTF-16 surrogates.
#include <string_view>

namespace engine::Utf8 {

inline char32_t Next(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra;
    char32_t least;  // the smallest code point that needs this many bytes
    if (c >= 0xC2 && c <= 0xDF) extra = 1, least = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2, least = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3, least = 0x10000;
    else return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A byte that does not continue the sequence starts the next character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

}  // namespace engine::Utf8
