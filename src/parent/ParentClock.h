#pragma once
// The clocks the parent center reads: the local wall clock (sleep period,
// the stored start of a rest) and the boot clock (seconds since the machine
// booted, with the boot's id), which no change of the wall clock moves.
// Tests replace the clock with their own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Time.h"

struct BootReading {
    std::string bootId;
    double seconds = 0;
};

class ParentClock {
public:
    virtual ~ParentClock() = default;
    virtual engine::LocalDateTime LocalNow() const = 0;
    // Nothing when the boot clock cannot be read.
    virtual std::optional<BootReading> Boot() const = 0;

    // Whole seconds of the local clock since 0001-01-01 00:00: the unit of
    // the stored rest start.
    std::int64_t WallSeconds() const { return LocalNow().MillisecondsSinceYear1() / 1000; }

    // The running engine's clocks (the system's without an engine).
    static std::unique_ptr<ParentClock> Engine();
};
