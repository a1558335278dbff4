#pragma once
// Finds out, away from the start path, whether this machine's accelerated
// renderer is worth keeping. Creating it loads the GL driver (on a machine
// without a GPU, Mesa's llvmpipe and libLLVM: a fifth of a second and tens
// of megabytes that stay mapped), so a short-lived child process creates it
// in a hidden window, judges it and answers with one line, while the window
// starts at once on SDL's software renderer.
//
// The child is this same program, started again with a marker in its
// environment; it is caught before main, so it never runs the program, never
// touches the data folder and never claims the one-copy lock.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace engine {

class RendererProbe {
public:
    struct Answer {
        bool keep = false;   // true: switch the window to the accelerated renderer
        std::string reason;  // for the log
    };

    RendererProbe() = default;
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    // A child still running is killed and reaped.
    ~RendererProbe();

    // Starts the child; a child that has not answered within `timeout` is
    // stopped and answered for ("not kept"). On failure, `Poll` answers why.
    void Start(std::chrono::milliseconds timeout = DefaultTimeout());
    // 3 s, or what kRendererProbeTimeoutMs says (tests).
    static std::chrono::milliseconds DefaultTimeout();
    // Never blocks (beyond reaping a child that has ended or was killed).
    // Returns the answer once; nothing before it and after it.
    std::optional<Answer> Poll();
    bool started() const { return started_; }
    bool waiting() const { return started_ && !answered_; }
    // Answered, and the child is gone.
    bool done() const { return answered_ && pid_ <= 0; }

private:
    std::optional<Answer> Finish(Answer answer);
    // Reaps the child once it has ended (`kill`: ends it first); its wait status.
    std::optional<int> Reap(bool kill);

    pid_t pid_ = -1;
    int fd_ = -1;
    bool started_ = false;
    bool answered_ = false;
    std::optional<Answer> startFailure_;
    std::string received_;
    std::chrono::steady_clock::time_point deadline_{};
    std::chrono::milliseconds timeout_{0};
};

// The environment marker of the child, and the test hooks: "keep" keeps
// whatever the child found (so that a machine without a GPU switches too),
// "hang" never answers, "die" ends without answering; with a gate path the
// child answers once that file exists; the timeout in milliseconds.
inline constexpr const char* kRendererProbeMarker = "ACORN_RENDERER_PROBE";
inline constexpr const char* kRendererProbeTestHook = "ACORN_RENDERER_PROBE_TEST";
inline constexpr const char* kRendererProbeGate = "ACORN_RENDERER_PROBE_GATE";
inline constexpr const char* kRendererProbeTimeoutMs = "ACORN_RENDERER_PROBE_TIMEOUT_MS";

}  // namespace engine
