#pragma once
// Game time. The engine owns one Clock; `Time` is the static face of it.
// Fixed step 0.02 s by an accumulator over scaled time; time scale 0 stops
// fixed steps and scaled waits. With a virtual clock every frame advances
// exactly one frame period and nothing sleeps. A real clock with a frame-rate
// cap keeps its frames on a grid of whole frame periods: a frame stands at
// the grid point it started on, so frames on time advance exactly one period,
// lateness does not add up, and a frame that ran long costs the frames after
// it no time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A broken-down local date and time.
struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // Days since 0001-01-01 (proleptic Gregorian) times 86 400 000 plus the
    // time of day: the wall-clock milliseconds the app stores.
    std::int64_t MillisecondsSinceYear1() const;
    static LocalDateTime FromMillisecondsSinceYear1(std::int64_t ms);
    // "YYYY-MM-DD HH:MM:SS"; nullopt when malformed or out of range.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    std::string ToString() const;
};

// A reading of the boot clock: seconds since the machine booted, counting
// suspend, which no change of the wall clock moves, with the id of that boot.
struct BootTime {
    std::string id;
    double seconds = 0;
    // "ID SECONDS" (an id without spaces, seconds >= 0); nullopt when malformed.
    static std::optional<BootTime> Parse(std::string_view text);
};

class Clock {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    // `now` reads a monotonic clock in seconds (a test's own, or by default
    // the steady clock).
    explicit Clock(bool virtualTime, double (*now)() = nullptr);

    // Starts a frame: measures (or, virtually, assumes) the elapsed time and
    // returns how many fixed steps to run before the frame's Update.
    int BeginFrame();
    void BeginFixedStep();
    void EndFixedStep();

    // Seconds the loop should sleep to honour the frame-rate cap (0 virtual).
    double SecondsUntilNextFrame() const { return SecondsUntilFrame(1); }
    // The same for the grid point `periods` frame periods after this frame's.
    double SecondsUntilFrame(int periods) const;

    bool virtualTime() const { return virtual_; }
    // A virtual clock can be held: the frames that begin while it is held
    // take no time (no fixed steps, no scaled or unscaled time). The live
    // automation runner holds it while it waits for its driver, so game time
    // moves only with the driver's commands. A real clock ignores it.
    void SetHeld(bool held) { held_ = held && virtual_; }
    bool held() const { return held_; }
    float deltaTime() const { return inFixed_ ? static_cast<float>(kFixedStep) : static_cast<float>(delta_ * scale_); }
    float unscaledDeltaTime() const { return static_cast<float>(delta_); }
    double time() const { return inFixed_ ? fixedTime_ : scaledTime_; }
    double unscaledTime() const { return realTime_; }
    double realtimeSinceStartup() const;
    // The same in whole milliseconds: the clock of cool-downs and other
    // short intervals, which must not jump when the wall clock is set.
    std::int64_t RealtimeMilliseconds() const;
    std::uint64_t frameCount() const { return frame_; }
    float timeScale() const { return scale_; }
    void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    int targetFrameRate() const { return targetFps_; }
    void SetTargetFrameRate(int fps) { targetFps_ = fps; }
    bool inFixedTimeStep() const { return inFixed_; }
    double framePeriod() const { return targetFps_ > 0 ? 1.0 / targetFps_ : 1.0 / 60.0; }

    // Wall clock. Real by default; once set it advances with the engine's
    // unscaled time (virtual or real), so tests can pass midnight on demand.
    // A virtual clock sets it from the system at its start.
    LocalDateTime LocalNow() const;
    void SetWallClock(const LocalDateTime& now);
    bool wallClockSet() const { return wallBaseMs_.has_value(); }

    // Boot clock. Real by default (CLOCK_BOOTTIME and the kernel's boot id);
    // once set it advances with the engine's unscaled time. A virtual clock
    // has none until it is set: the machine's boot is not part of a made-up
    // world.
    std::optional<BootTime> BootNow() const;
    void SetBootClock(const BootTime& boot);
    // The machine's own, or nothing when it cannot be read.
    static std::optional<BootTime> SystemBoot();

private:
    double NowSeconds() const;
    static LocalDateTime SystemLocalNow();
    // The frame's step on the real clock, moving the grid along.
    double RealDelta(double now);

    bool virtual_;
    double (*now_)() = nullptr;
    double startReal_ = 0;
    double gridAt_ = 0;   // the grid point the last frame started on or after
    double frameAt_ = 0;  // where the last frame stands: its grid point, or off the grid when it started early
    double delta_ = 0;
    double realTime_ = 0;
    double scaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    float scale_ = 1.0f;
    int targetFps_ = 30;
    std::uint64_t frame_ = 0;
    bool inFixed_ = false;
    bool held_ = false;
    std::optional<std::int64_t> wallBaseMs_;
    double wallBaseAt_ = 0;  // realTime_ when the wall clock was set
    std::optional<BootTime> bootBase_;
    double bootBaseAt_ = 0;  // realTime_ when the boot clock was set
};

// Static access to the running engine's clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedStep); }
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::int64_t realtimeMilliseconds();
    static std::uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static LocalDateTime LocalNow();
    static std::optional<BootTime> BootNow();
};

}  // namespace engine
