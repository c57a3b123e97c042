// The date readers of the save and the clock: whatever parses is a real date and formats back
// to the same text.
#include "FuzzInput.h"
#include "data/DateTime.h"
#include "data/MyTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string s = fuzz::Text(data, size);
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd HH:mm"}) {
        if (auto d = data::DateTime::Parse(s, format)) {
            FUZZ_CHECK(d->IsValid());
            FUZZ_CHECK(d->ToString(format) == s);
            FUZZ_CHECK(data::DateTime::FromSerial(d->Serial()) == *d);
        }
    }
    if (auto d = data::DateTime::ParseDayMonthYear(s)) {
        FUZZ_CHECK(d->IsValid());
        FUZZ_CHECK(data::DateTime::ParseDayMonthYear(d->ToDayMonthYear()) == d);
    }
    // The format itself may come from outside too.
    size_t cut = s.find('\n');
    if (cut != std::string::npos) data::MyTime::GetTime(s.substr(cut + 1), s.substr(0, cut));
    return 0;
}
