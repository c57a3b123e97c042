#include "app/ShutdownSignals.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <initializer_list>

namespace app::ShutdownSignals {
namespace {
volatile std::sig_atomic_t gReceived = 0;

void Note(int signal) {
    if (gReceived != 0) {
        // Asked twice: the frame in hand seems stuck, so stop the way the signal always did.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    gReceived = signal;
}
}  // namespace

void Install() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction note {};
    note.sa_handler = Note;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_RESTART;  // the save's and the log's writes carry on undisturbed
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &note, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

int Received() { return gReceived; }

}  // namespace app::ShutdownSignals
