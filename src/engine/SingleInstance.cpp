#include "engine/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

SingleInstance::SingleInstance(std::filesystem::path dataFolder)
    : lockFile_(dataFolder / "instance.lock"), raiseFile_(dataFolder / "instance.raise") {}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) close(fd_);
}

SingleInstance::Claim SingleInstance::Acquire() {
    if (fd_ < 0) {
        // Not inherited by programs the app starts (a browser for a store
        // page), which would otherwise hold the lock after the app has ended;
        // never through a link.
        constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW;
        fd_ = open(lockFile_.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
        if (fd_ < 0) fd_ = open(lockFile_.c_str(), O_RDONLY | kFlags);  // a read-only folder
        if (fd_ < 0) return Claim::Unavailable;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? Claim::Another : Claim::Unavailable;
    // A request left for a run that ended before it saw it is not for us.
    unlink(raiseFile_.c_str());
    return Claim::First;
}

bool SingleInstance::AskToRaise() const {
    const int fd = open(raiseFile_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool SingleInstance::TakeRaiseRequest() {
    // Removing the request is the test for it: one call, and no request is
    // seen twice.
    return unlink(raiseFile_.c_str()) == 0;
}

}  // namespace engine
