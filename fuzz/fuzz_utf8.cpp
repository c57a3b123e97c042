// UTF-8 decoding and the log's escaping: every code point valid, every step makes progress,
// no control byte survives Printable.
#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "engine/render/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string s = fuzz::Text(data, size);
    for (size_t i = 0; i < s.size();) {
        size_t before = i;
        char32_t cp = engine::Utf8::Next(s, i);
        FUZZ_CHECK(i > before && i <= s.size());
        FUZZ_CHECK(cp <= 0x10FFFF);
        FUZZ_CHECK(cp < 0xD800 || cp > 0xDFFF);
    }
    std::string shown = engine::Log::Printable(s, 512);
    for (char c : shown) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    FUZZ_CHECK(shown.size() <= 512 * 4 + 64);
    return 0;
}
