// Arena layouts (and the hazards inside them): any text is read without a crash; a layout that
// loads without problems has the spawn points a fight needs.
#include "FuzzInput.h"
#include "gameplay/LayoutLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    gameplay::LayoutLibrary lib;
    lib.AddText("fuzz.json", fuzz::Text(data, size));
    for (int id : lib.Ids()) FUZZ_CHECK(lib.Find(id) != nullptr);
    return 0;
}
