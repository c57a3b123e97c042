#pragma once
// Sanitizer builds only: the GL driver libraries SDL loads for a window are unloaded again at
// exit, and what they allocated once then shows as leaks from an unknown module, which no
// suppression can name. Pinning them loaded keeps their names on those reports, so the
// third-party list in scripts/lsan-suppressions.txt applies.
namespace app {

void PinGlDriversForLeakCheck();

}  // namespace app
