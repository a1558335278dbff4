#include "app/QuitSignals.h"

#include <signal.h>

#include <csignal>

namespace app {
namespace {

// Written by the handler only; a signal is process-wide, so is its note.
volatile std::sig_atomic_t g_arrived = 0;
struct sigaction g_previous[2];
constexpr int kSignals[2] = {SIGTERM, SIGINT};

void Note(int signal) { g_arrived = signal; }

}  // namespace

QuitSignals::QuitSignals() {
    g_arrived = 0;
    struct sigaction action = {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second signal takes its default course
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &g_previous[i]);
}

QuitSignals::~QuitSignals() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

int QuitSignals::Take() {
    const int signal = g_arrived;
    g_arrived = 0;
    return signal;
}

}  // namespace app
