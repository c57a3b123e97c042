// Markup: parsing and stripping any text, and the runs together hold exactly the stripped text.
#include "FuzzInput.h"
#include "engine/render/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string s = fuzz::Text(data, size);
    auto runs = engine::Markup::Parse(s, engine::Color::white(), size % 2 == 1);
    std::string joined;
    for (const auto& r : runs) joined += r.text;
    FUZZ_CHECK(joined == engine::Markup::Strip(s));
    return 0;
}
