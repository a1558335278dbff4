/*
 * Supplies the real clocks behind the ParentClock interface; each reading checks anew whether an
 * engine is running, so one clock object stays usable when an engine starts or ends after it was
 * made.
 */
#include "parent/ParentClock.h"

#include "engine/Engine.h"

namespace {

class EngineClock final : public ParentClock {
public:
    engine::LocalDateTime LocalNow() const override {
        if (engine::Engine::Current()) return engine::Time::LocalNow();
        return engine::Clock(false).LocalNow();
    }
    std::optional<BootReading> Boot() const override {
        const std::optional<engine::BootTime> boot =
            engine::Engine::Current() ? engine::Time::BootNow() : engine::Clock::SystemBoot();
        if (!boot) return std::nullopt;
        return BootReading{boot->id, boot->seconds};
    }
};

}  // namespace

std::unique_ptr<ParentClock> ParentClock::Engine() { return std::make_unique<EngineClock>(); }
