#include "platform/console/interrupt.h"

#include <signal.h>

#include <csignal>

namespace lumora::platform::console {
namespace {

// A signal handler can reach the program only through a static object, and may only write a
// volatile sig_atomic_t: this flag is the one global of the batch program.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void noteInterrupt(int) { interrupted = 1; }

}  // namespace

void catchInterrupt() {
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool takeInterrupt() {
    if (interrupted == 0) return false;
    interrupted = 0;
    return true;
}

}  // namespace lumora::platform::console
