#pragma once
// How the program meets the signals that end it. SIGINT, SIGTERM and SIGHUP are only noted: the
// frame loop sees the note after the frame in hand and shuts down as after `quit`, so the save is
// closed normally; a second such signal ends the program at once. SIGXFSZ (a file size limit) is
// ignored, so a write past the limit fails like any other failed write instead of killing the game.
namespace app::ShutdownSignals {

// Before SDL starts (SDL would otherwise take SIGINT and SIGTERM for itself).
void Install();
// The signal that asked the program to stop, or 0.
int Received();
// The exit status for a run a signal stopped: 128 + the signal, as a shell reports it.
inline int ExitStatus(int signal) { return 128 + signal; }

}  // namespace app::ShutdownSignals
