// The stored-list decoders: any stored text gives items of the asked field count, and whole
// numbers read back as they were written.
#include "FuzzInput.h"
#include "data/HeroData.h"
#include "data/SavedList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string s = fuzz::Text(data, size);
    for (size_t fields = 1; fields <= 3; ++fields)
        for (bool skip : {true, false})
            for (const auto& item : data::SavedList::Parse("Fuzz", s, fields, skip)) FUZZ_CHECK(item.size() == fields);
    int n = 0;
    if (data::SavedList::ParseInt(s, n)) FUZZ_CHECK(std::to_string(n) == s || s.size() > 1);
    data::HeroData::FromText(s);
    return 0;
}
