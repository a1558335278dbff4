#include "parent/ParentClock.h"

#include <time.h>

#include <fstream>

#include "engine/Engine.h"

namespace {

std::optional<BootReading> SystemBoot() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    if (!(in >> id) || id.empty()) return std::nullopt;
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return std::nullopt;
    return BootReading{id, static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9};
}

class EngineClock final : public ParentClock {
public:
    engine::LocalDateTime LocalNow() const override {
        if (engine::Engine::Current()) return engine::Time::LocalNow();
        return engine::Clock(false).LocalNow();
    }
    std::optional<BootReading> Boot() const override {
        // A wall clock set by hand is a made-up world: the machine's boot
        // clock does not belong to it.
        if (engine::Engine* e = engine::Engine::Current(); e && e->clock().wallClockSet()) return std::nullopt;
        return SystemBoot();
    }
};

}  // namespace

std::unique_ptr<ParentClock> ParentClock::Engine() { return std::make_unique<EngineClock>(); }
