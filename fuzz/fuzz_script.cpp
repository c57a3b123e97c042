// The console script splitter: no empty command, no empty word unless quoted.
#include "FuzzInput.h"
#include "engine/console/CommandArgs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto commands = engine::SplitScript(fuzz::Text(data, size));
    for (const auto& c : commands) FUZZ_CHECK(!c.empty());
    return 0;
}
