/*
 * Starts the program a second time as a child that tries an accelerated renderer and reports one
 * line through a pipe. In the child, AnswerIfProbe diverts control before main into AnswerAsProbe,
 * which ends the process. In the parent, Start spawns the child and sets a deadline, and Poll
 * gathers the line, handing over one answer through Finish. Polling should go on after the answer
 * until done(), because the child may still be shutting down and Reap has to collect it.
 */
#include "engine/RendererProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/RendererChoice.h"

extern char** environ;

namespace engine {
namespace {

// The child's whole life: one hidden window, one accelerated renderer, one
// line on standard output ("keep REASON" or "drop REASON").
[[noreturn]] void AnswerAsProbe() {
    const char* hook = std::getenv(kRendererProbeTestHook);
    const std::string_view test = hook ? hook : "";
    if (test == "hang")
        for (;;) pause();
    if (test == "die") _exit(1);

    // Below the program's own priority: its loading matters more than an early answer.
    setpriority(PRIO_PROCESS, 0, 10);
    RendererVerdict verdict{false, "SDL could not start its video"};
    // Has to precede SDL_Init, which would otherwise install handlers for SIGINT and SIGTERM that
    // turn them into quit events; no event loop runs here to read them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* w = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                                         SDL_WINDOW_HIDDEN);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!r) {
            // Covers a failed window as well as a failed renderer, since r is null in both cases.
            verdict = {false, std::string("no accelerated renderer: ") + SDL_GetError()};
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            // Relies on the context SDL_CreateRenderer left current, so it comes before
            // SDL_DestroyRenderer.
            verdict = JudgeAccelerated(info, CurrentGlRenderer());
            if (test == "keep" && !verdict.keep) verdict = {true, verdict.reason + ", kept for a test"};
            SDL_DestroyRenderer(r);
        }
        if (w) SDL_DestroyWindow(w);
    }
    if (const char* gate = std::getenv(kRendererProbeGate))
        while (access(gate, F_OK) != 0) usleep(10000);  // the parent's timeout bounds this
    std::string line = (verdict.keep ? "keep " : "drop ") + verdict.reason;
    // The parent takes everything up to the first '\n' as the answer, so a line break inside the
    // reason would cut it short.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += '\n';
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Skips the program's own exit handlers: none of it ran.
    SDL_Quit();
    _exit(0);
}

// Caught before main: the child never reaches the program itself.
__attribute__((constructor)) void AnswerIfProbe() {
    // Runs during start-up, when globals of other source files may not be constructed yet, so
    // nothing on this path may depend on them.
    const char* marker = std::getenv(kRendererProbeMarker);
    if (marker && std::string_view(marker) == "1") AnswerAsProbe();
}

// Turns a waitpid status into words for the log: the "die" hook's _exit(1) reads "exit code 1".
std::string DescribeStatus(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace

std::chrono::milliseconds RendererProbe::DefaultTimeout() {
    constexpr long kDefaultMs = 3000;
    const char* text = std::getenv(kRendererProbeTimeoutMs);
    if (!text || !*text) return std::chrono::milliseconds(kDefaultMs);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale value would look
    // like a failure.
    errno = 0;
    const long ms = std::strtol(text, &end, 10);
    // "500" gives 500 ms; "0", "60001" and "5s" all fall back to 3000.
    if (errno != 0 || *end != '\0' || ms < 1 || ms > 60000) return std::chrono::milliseconds(kDefaultMs);
    return std::chrono::milliseconds(ms);
}

RendererProbe::~RendererProbe() {
    Reap(/*kill=*/true);
    if (fd_ >= 0) close(fd_);
}

void RendererProbe::Start(std::chrono::milliseconds timeout) {
    // One probe per object: a second call does nothing, even after a failed start.
    if (started_) return;
    started_ = true;
    timeout_ = timeout;
    int fds[2];
    // Both ends close on exec. The copy made by adddup2 does not inherit the flag, so standard
    // output is the child's way to the pipe.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        startFailure_ = Answer{false, std::string("the renderer check could not start: ") + std::strerror(errno)};
        return;
    }
    std::vector<std::string> env;
    const std::string marker = std::string(kRendererProbeMarker) + "=";
    // Drops an inherited marker so that the "1" added below is the only entry getenv can find.
    for (char** e = environ; e && *e; ++e)
        if (std::string_view(*e).substr(0, marker.size()) != marker) env.emplace_back(*e);
    env.push_back(marker + "1");
    std::vector<char*> envp;
    // Taken only once env has stopped growing: a reallocation would move the strings and leave
    // these pointers dangling.
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    char name[] = "acorn-renderer-probe";
    char* argv[] = {name, nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int err = posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read would never report end of file after the child's
    // death.
    close(fds[1]);
    // posix_spawn returns its error number instead of setting errno, hence strerror(err) below.
    if (err != 0) {
        pid_ = -1;
        close(fds[0]);
        startFailure_ = Answer{false, std::string("the renderer check could not start: ") + std::strerror(err)};
        return;
    }
    fd_ = fds[0];
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    deadline_ = std::chrono::steady_clock::now() + timeout;
}

std::optional<RendererProbe::Answer> RendererProbe::Poll() {
    if (!started_) return std::nullopt;
    if (answered_) {
        Reap(/*kill=*/false);
        return std::nullopt;
    }
    // No child exists in this case, so done() is true straight after this answer.
    if (startFailure_) return Finish(*startFailure_);
    char buf[512];
    for (;;) {
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n > 0) {
            received_.append(buf, static_cast<std::size_t>(n));
            if (received_.size() > 4096) {
                Reap(/*kill=*/true);
                return Finish({false, "the renderer check answered too long a line"});
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Reached at end of file as well as when the pipe is empty for now, so a line sent just
        // before the child exited still counts. "keep opengl is accelerated" passes the prefix
        // test, and substr(5) leaves "opengl is accelerated".
        const auto eol = received_.find('\n');
        if (eol != std::string::npos) {
            const std::string line = received_.substr(0, eol);
            if (line.rfind("keep ", 0) == 0) return Finish({true, line.substr(5)});
            if (line.rfind("drop ", 0) == 0) return Finish({false, line.substr(5)});
            Reap(/*kill=*/true);
            return Finish({false, "the renderer check answered something else: " + line});
        }
        if (n == 0) {  // the child closed its end without a line: it ended
            // End of file can arrive shortly before the exiting child can be waited for; without
            // the kill, Reap might return no status and leave the child for later.
            const std::optional<int> status = Reap(/*kill=*/true);
            return Finish({false, "the renderer check ended without an answer" +
                                      (status ? " (" + DescribeStatus(*status) + ")" : std::string())});
        }
        break;  // nothing more yet
    }
    // Checked after the pipe is drained, so an answer already waiting there wins even if Poll is
    // called late.
    if (std::chrono::steady_clock::now() < deadline_) return std::nullopt;
    Reap(/*kill=*/true);
    return Finish({false, "the renderer check did not answer within " + std::to_string(timeout_.count()) +
                              " ms and was stopped"});
}

std::optional<RendererProbe::Answer> RendererProbe::Finish(Answer answer) {
    answered_ = true;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    // No kill here: a child that has answered may finish its SDL shutdown, and later Poll calls
    // collect it.
    Reap(/*kill=*/false);
    return answer;
}

std::optional<int> RendererProbe::Reap(bool kill) {
    // Also guards the calls below: waitpid(-1) would wait for any child, and kill(-1) would signal
    // every process it may reach.
    if (pid_ <= 0) return std::nullopt;
    int status = 0;
    // Tried without blocking first, so a child that ended by itself keeps its real status instead
    // of being reported as killed.
    pid_t got = waitpid(pid_, &status, WNOHANG);
    if (got == 0 && kill) {
        ::kill(pid_, SIGKILL);
        do got = waitpid(pid_, &status, 0);
        while (got < 0 && errno == EINTR);
    }
    if (got == 0 || (got < 0 && errno == EINTR)) return std::nullopt;  // still running
    // Forgetting the pid matters because the system may give the number to another process, which
    // a later kill would hit.
    pid_ = -1;  // reaped, or not ours to reap (ECHILD)
    return got > 0 ? std::optional<int>(status) : std::nullopt;
}

}  // namespace engine
