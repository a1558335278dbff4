#pragma once
// SIGTERM and SIGINT end the run as closing the window does: the handler
// only notes the signal, and the next frame saves and quits with exit code
// 0. A second signal before that frame ends the process at once, so a run
// that hangs can still be stopped.
namespace app {

class QuitSignals {
public:
    QuitSignals();   // installs the handlers
    ~QuitSignals();  // puts the previous ones back
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that arrived since the last call, or 0.
    int Take();
};

}  // namespace app
