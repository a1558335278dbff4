#pragma once
// What a run of the program keeps to itself: its data folder, against a
// second copy of the app started on it (the second asks the first to come
// to the front and ends), and its end on SIGTERM or SIGINT (saved and quit
// as closing the window does). Runs with a script take no part in the
// single-instance check: they are programs driving the app, which may run
// side by side on one folder.
#include <memory>

#include "app/Options.h"
#include "app/QuitSignals.h"
#include "engine/SingleInstance.h"

namespace app {

class RunGuard {
public:
    // False when another run holds the data folder of `options`; it has been
    // asked to come to the front, and this run ends with exit code 0.
    bool Claim(const Options& options);
    // From now on every frame of `engine` quits on a signal, and now and
    // then brings the window to the front when another start asked for it.
    void Watch(engine::Engine& engine);

private:
    void Raise(engine::Engine& engine);

    std::unique_ptr<engine::SingleInstance> instance_;
    std::unique_ptr<QuitSignals> signals_;
};

}  // namespace app
