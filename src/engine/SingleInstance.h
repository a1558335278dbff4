#pragma once
// One running copy of the app per data folder. The first run holds an
// advisory lock on "<data>/instance.lock" for as long as it lives (the
// system drops it when the process ends, however it ends, so a crash leaves
// no stale lock). A later run finds the lock taken, leaves the request file
// "<data>/instance.raise" for the first run to find, and ends; the first
// run looks for the request now and then and brings its window to the front.
#include <filesystem>

namespace engine {

class SingleInstance {
public:
    enum class Claim {
        First,        // this run holds the lock
        Another,      // another run holds it
        Unavailable,  // no lock file can be made or opened here
    };

    explicit SingleInstance(std::filesystem::path dataFolder);
    ~SingleInstance();  // lets the lock go
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Claim Acquire();
    // By a later run: asks the first to come to the front. False when the
    // request could not be left (a read-only folder).
    bool AskToRaise() const;
    // By the first run: true once for each request left since the last call.
    bool TakeRaiseRequest();

private:
    std::filesystem::path lockFile_;
    std::filesystem::path raiseFile_;
    int fd_ = -1;
};

}  // namespace engine
