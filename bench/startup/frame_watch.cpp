// Watches the screen of an X server while a program starts, from outside
// the program: spawns it, polls the root window's pixels every ~2 ms, and
// prints "key value" lines:
//   first_frame_s  exec to the first picture with something on it
//   settled_s      exec to the first appearance of the picture on screen
//                  at the deadline (the settled screen)
//   line_s         exec to the first stderr line holding --line TEXT
//   rss_kb threads resident memory and threads at the deadline
//   pictures       distinct pictures seen
// --shot saves the screen at the deadline, --first-shot the first picture
// with something on it (both PPM; saving takes a few milliseconds).
// Usage: bench_frame_watch [--deadline S] [--line TEXT] [--shot FILE.ppm] [--first-shot FILE.ppm] -- PROGRAM ARGS...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

double Now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Picture {
    std::uint64_t hash;
    bool blank;  // nearly every pixel black
};

class ScreenPoll {
public:
    // Empty on success, else what failed.
    std::string Open() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return "cannot open the X display";
        if (!XShmQueryExtension(display_)) return "the X server lacks the shared-memory extension";
        root_ = DefaultRootWindow(display_);
        XWindowAttributes a;
        XGetWindowAttributes(display_, root_, &a);
        image_ = XShmCreateImage(display_, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, &shm_,
                                 static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
        if (!image_ || image_->bits_per_pixel != 32) return "the screen is not 32 bits per pixel";
        shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line * image_->height),
                            IPC_CREAT | 0600);
        if (shm_.shmid < 0) return std::string("no shared memory: ") + std::strerror(errno);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display_, &shm_);
        shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
        return {};
    }
    ~ScreenPoll() {
        if (image_) {
            XShmDetach(display_, &shm_);
            XDestroyImage(image_);
            shmdt(shm_.shmaddr);
        }
        if (display_) XCloseDisplay(display_);
    }
    // The picture on screen now, and when it was taken (before hashing it,
    // which takes a while: the stamp is the grab's).
    Picture Grab(double& at) {
        XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
        at = Now();
        const auto* px = reinterpret_cast<const std::uint32_t*>(image_->data);
        const std::size_t n = static_cast<std::size_t>(image_->bytes_per_line / 4) * image_->height;
        // Four independent lanes: one multiply chain over a whole screen is
        // the slowest part of a poll.
        std::uint64_t h[4] = {1469598103934665603ull, 1099511628211ull, 7ull, 31ull};
        std::size_t lit = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = px[i] & 0xFFFFFFu;
            h[i & 3] = (h[i & 3] ^ p) * 1099511628211ull;
            // A level above 24 in any channel counts as lit.
            if ((p & 0xE0E0E0u) != 0) ++lit;
        }
        return {h[0] ^ (h[1] << 1) ^ (h[2] << 2) ^ (h[3] << 3), lit * 100 < n};  // under 1 % lit: blank
    }
    void SavePpm(const char* file) {
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << image_->width << " " << image_->height << "\n255\n";
        for (int y = 0; y < image_->height; ++y)
            for (int x = 0; x < image_->width; ++x) {
                const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(
                    image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line)[x];
                const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
                out.write(rgb, 3);
            }
    }

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
};

long StatusField(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    double deadline = 2.0;
    std::string wanted;
    const char* shot = nullptr;
    const char* firstShot = nullptr;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--deadline") == 0 && i + 1 < argc) deadline = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--line") == 0 && i + 1 < argc) wanted = argv[++i];
        else if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) shot = argv[++i];
        else if (std::strcmp(argv[i], "--first-shot") == 0 && i + 1 < argc) firstShot = argv[++i];
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: bench_frame_watch [--deadline S] [--line TEXT] [--shot FILE] -- PROGRAM ...\n");
        return 2;
    }
    ScreenPoll screen;
    if (std::string why = screen.Open(); !why.empty()) {
        std::fprintf(stderr, "frame_watch: %s\n", why.c_str());
        return 2;
    }
    int err[2];
    if (pipe(err) != 0) return 2;
    const double t0 = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        close(err[0]);
        execvp(argv[i + 1], argv + i + 1);
        _exit(127);
    }
    close(err[1]);
    fcntl(err[0], F_SETFL, O_NONBLOCK);

    double firstFrame = -1, lineAt = -1, lastChange = -1;
    std::uint64_t last = 0;
    int pictures = 0;
    bool exited = false;
    std::string pending;
    long rss = -1, threads = -1;
    for (;;) {
        double grabbed = 0;
        const Picture p = screen.Grab(grabbed);
        const double t = grabbed - t0;
        if (pictures == 0 || p.hash != last) {
            ++pictures;
            last = p.hash;
            lastChange = t;
        }
        if (firstFrame < 0 && !p.blank) {
            firstFrame = t;
            if (firstShot) screen.SavePpm(firstShot);
        }
        char buf[4096];
        for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) {
            pending.append(buf, static_cast<std::size_t>(n));
            // Stamped when read: the grab above may be older than the line.
            if (lineAt < 0 && !wanted.empty() && pending.find(wanted) != std::string::npos) lineAt = Now() - t0;
            if (pending.size() > 65536) pending.erase(0, pending.size() - wanted.size());
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        if (t >= deadline) {
            rss = StatusField(pid, "VmRSS");
            threads = StatusField(pid, "Threads");
            break;
        }
        usleep(1000);
    }
    if (shot) screen.SavePpm(shot);
    if (!exited) {
        kill(pid, SIGTERM);
        for (int k = 0; k < 200 && waitpid(pid, nullptr, WNOHANG) != pid; ++k) usleep(10000);
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    std::printf("first_frame_s %.4f\nsettled_s %.4f\nline_s %.4f\nrss_kb %ld\nthreads %ld\npictures %d\nexited_early %d\n",
                firstFrame, lastChange, lineAt, rss, threads, pictures, exited ? 1 : 0);
    return 0;
}
