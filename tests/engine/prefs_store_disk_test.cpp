// The store against the disk as it really is: a folder this process may not
// write, a full file system, other processes writing at the same moment,
// links planted in the data folder, and a kill in the middle of a run. Each
// case runs in a child process, so that it may drop its rights, mount its
// own file system or die without taking the test with it.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::PrefsStore;
namespace fs = std::filesystem;

constexpr int kSkip = 77;  // the child could not set up its case

struct ChildResult {
    int exitCode = -1;  // -1: killed by a signal
    int signal = 0;
    std::string out;
};

// Runs `body` in a forked child and returns what it printed. The child ends
// with _exit, so nothing of this process's teardown runs twice.
ChildResult InChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        std::string out = body();
        for (size_t done = 0; done < out.size();) {
            ssize_t n = write(pipeFds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(pipeFds[1]);
    ChildResult result;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) result.out.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

// What a run finds in the store and keeps of its own changes.
std::string Report(PrefsStore& prefs, const testsupport::LogCapture& log) {
    std::ostringstream out;
    out << "persistent=" << prefs.IsPersistent() << " music=" << prefs.GetInt("gameChangeStatus", 3)
        << " limit=" << prefs.GetInt("useTime", 60) << " name=" << prefs.GetString("name", "none");
    prefs.SetInt("gameChangeStatus", 3);
    prefs.SetString("name", "this run");
    out << " then music=" << prefs.GetInt("gameChangeStatus") << " name=" << prefs.GetString("name");
    out << " problems=" << log.Problems();
    return out.str();
}

void SaveSettings(const fs::path& file) {
    PrefsStore prefs(file);
    ASSERT_TRUE(prefs.IsPersistent());
    prefs.SetInt("gameChangeStatus", 1);  // music off
    prefs.SetInt("useTime", 22);
    prefs.SetString("name", "saved");
}

// Saves the settings in a process that dies before it closes the store, so
// that they sit in the write-ahead log beside the file.
void SaveSettingsAndDie(const fs::path& file) {
    ChildResult r = InChild([&] {
        PrefsStore prefs(file);
        prefs.SetInt("gameChangeStatus", 1);
        prefs.SetInt("useTime", 22);
        prefs.SetString("name", "saved");
        raise(SIGKILL);
        return std::string();
    });
    ASSERT_EQ(r.signal, SIGKILL);
}

const char* kSavedAndKept = "persistent=0 music=1 limit=22 name=saved then music=3 name=this run problems=1";

class PrefsStoreDiskTest : public ::testing::Test {
protected:
    testsupport::TempDir dir{"acorn-prefs-disk"};
    fs::path file = dir / "prefs.sqlite3";
};

// A folder and file this process may read but not write. As root, the
// permission bits stop nobody, so the child becomes the user nobody, for
// whom root's files are read-only; otherwise the bits are taken away.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
        if (geteuid() == 0) return;
        for (const auto& entry : fs::directory_iterator(folder_)) fs::permissions(entry.path(), fs::perms(0444));
        fs::permissions(folder_, fs::perms(0555));
    }
    ~ReadOnlyFolder() {
        std::error_code ec;
        fs::permissions(folder_, fs::perms(0755), ec);
        for (const auto& entry : fs::directory_iterator(folder_, ec)) fs::permissions(entry.path(), fs::perms(0644), ec);
    }
    // In the child: false when the rights could not be dropped.
    static bool Enter() {
        if (geteuid() != 0) return true;
        return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 && geteuid() == 65534;
    }

private:
    fs::path folder_;
};

TEST_F(PrefsStoreDiskTest, ReadOnlyFolderRunsOnTheSavedValuesAndKeepsChangesInMemory) {
    struct Case {
        const char* name;
        bool killed;  // the last run died, leaving its log beside the file
    } cases[] = {{"closed cleanly", false}, {"killed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder{"acorn-prefs-ro"};
        const fs::path db = folder / "prefs.sqlite3";
        if (c.killed) SaveSettingsAndDie(db);
        else SaveSettings(db);
        std::vector<std::string> before;
        for (const auto& entry : fs::directory_iterator(folder.path())) before.push_back(entry.path().filename());
        {
            ReadOnlyFolder readOnly(folder.path());
            ChildResult r = InChild([&] {
                if (!ReadOnlyFolder::Enter()) _exit(kSkip);
                if (access(folder.path().c_str(), W_OK) == 0) _exit(kSkip);
                testsupport::LogCapture log;
                PrefsStore prefs(db);
                std::string out = Report(prefs, log);
                return out + "\n" + log.All();
            });
            if (r.exitCode == kSkip) GTEST_SKIP() << "cannot make a folder read-only for this process";
            ASSERT_EQ(r.exitCode, 0) << r.out;
            EXPECT_EQ(r.out.substr(0, r.out.find('\n')), kSavedAndKept) << r.out;
        }
        // Nothing was written: the saved values stand, no file was added.
        std::vector<std::string> after;
        for (const auto& entry : fs::directory_iterator(folder.path())) after.push_back(entry.path().filename());
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        testsupport::LogCapture quiet;
        PrefsStore again(db);
        EXPECT_EQ(again.GetInt("gameChangeStatus", 3), 1);
        EXPECT_EQ(again.GetString("name"), "saved");
    }
}

// Mounts a small tmpfs over `mountPoint` in a mount namespace of the child's
// own (a user namespace too, when not root). False when the system allows
// neither.
bool MountTinyFileSystem(const fs::path& mountPoint) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        auto put = [](const char* file, const std::string& text) {
            std::ofstream out(file);
            out << text;
            return static_cast<bool>(out.flush());
        };
        if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") == 0;
}

// Fills the file system holding `folder` to the last byte.
void FillUp(const fs::path& folder) {
    const int fd = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}

TEST_F(PrefsStoreDiskTest, FullFileSystemRunsOnTheSavedValuesAndKeepsChangesInMemory) {
    const fs::path saved = dir / "saved" / "prefs.sqlite3";
    fs::create_directories(saved.parent_path());
    SaveSettings(saved);
    const fs::path mountPoint = dir / "tiny";
    fs::create_directories(mountPoint);
    ChildResult r = InChild([&] {
        if (!MountTinyFileSystem(mountPoint)) _exit(kSkip);
        const fs::path db = mountPoint / "prefs.sqlite3";
        fs::copy_file(saved, db);
        FillUp(mountPoint);
        testsupport::LogCapture log;
        PrefsStore prefs(db);
        std::string out = Report(prefs, log);
        return out + "\n" + log.All();
    });
    if (r.exitCode == kSkip) GTEST_SKIP() << "no mount namespace for a small file system here";
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), kSavedAndKept) << r.out;
}

TEST_F(PrefsStoreDiskTest, FiveInstancesTogglingAtOnceAllKeepTheFile) {
    {
        PrefsStore prefs(file);  // made before, as the first run of the app would
    }
    constexpr int kInstances = 5;
    constexpr int kRounds = 4, kToggles = 40;
    std::vector<pid_t> children;
    std::vector<int> pipes;
    for (int k = 0; k < kInstances; ++k) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            testsupport::LogCapture log;
            std::string out;
            // Each round starts the store afresh, as a new run of the app does.
            for (int round = 0; round < kRounds; ++round) {
                PrefsStore prefs(file);
                for (int i = 0; i < kToggles; ++i) {
                    prefs.SetInt("gameChangeStatus", (i % 2) ? 3 : 1);
                    prefs.SetInt("instance" + std::to_string(k), round * kToggles + i);
                }
                if (!prefs.IsPersistent()) out += "round " + std::to_string(round) + " fell back to memory\n";
            }
            out += log.All();
            if (write(fds[1], out.data(), out.size()) < 0) _exit(1);
            _exit(0);
        }
        close(fds[1]);
        children.push_back(pid);
        pipes.push_back(fds[0]);
    }
    for (int k = 0; k < kInstances; ++k) {
        std::string out;
        char buf[4096];
        for (ssize_t n; (n = read(pipes[k], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
        close(pipes[k]);
        int status = 0;
        waitpid(children[k], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "instance " << k;
        EXPECT_EQ(out, "") << "instance " << k;
    }
    testsupport::LogCapture log;
    PrefsStore prefs(file);
    for (int k = 0; k < kInstances; ++k)
        EXPECT_EQ(prefs.GetInt("instance" + std::to_string(k), -1), kRounds * kToggles - 1) << k;
}

TEST_F(PrefsStoreDiskTest, AWriteWaitsOutAnotherInstancesLockAndKeepsTheFile) {
    testsupport::LogCapture log;
    PrefsStore prefs(file);
    ASSERT_TRUE(prefs.IsPersistent());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // Another instance in the middle of a slow write: it holds the lock
        // for longer than a single wait of the store lasts.
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db,
                     "BEGIN IMMEDIATE; INSERT INTO prefs(key, kind, value) VALUES('other', 0, 7)"
                     " ON CONFLICT(key) DO UPDATE SET value = 7;",
                     nullptr, nullptr, nullptr);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        usleep(1500 * 1000);
        _exit(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    prefs.SetInt("useTime", 40);
    int status = 0;
    waitpid(pid, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(log.Problems(), 0u) << log.All();
    prefs.SetInt("useTime", 45);
    PrefsStore other(file);
    EXPECT_EQ(other.GetInt("useTime"), 45);
    EXPECT_EQ(other.GetInt("other"), 7);
}

TEST_F(PrefsStoreDiskTest, ALinkedStoreIsMovedAsideAndNothingIsWrittenAtItsTarget) {
    struct Case {
        const char* name;
        const char* link;   // the name in the data folder that is a link
        bool targetExists;  // an empty file, or nothing (a dangling link)
        bool storeExists;   // a real store beside the linked log
    } cases[] = {
        {"store to an empty file", "prefs.sqlite3", true, false},
        {"store to nowhere", "prefs.sqlite3", false, false},
        {"log to an empty file", "prefs.sqlite3-wal", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir data{"acorn-prefs-link"};
        testsupport::TempDir outside{"acorn-prefs-outside"};
        const fs::path db = data / "prefs.sqlite3";
        const fs::path target = outside / "target";
        if (c.targetExists) std::ofstream(target).flush();
        if (c.storeExists) SaveSettings(db);
        fs::create_symlink(target, data / c.link);

        testsupport::LogCapture log;
        {
            PrefsStore prefs(db);
            EXPECT_TRUE(prefs.IsPersistent());
            prefs.SetInt("useTime", 15);
            EXPECT_EQ(prefs.GetInt("useTime"), 15);
        }
        EXPECT_EQ(log.Problems(), 1u) << log.All();
        EXPECT_TRUE(log.Contains("link")) << log.All();
        // The target is as it was, and nothing appeared beside it.
        std::vector<fs::path> atTarget;
        for (const auto& entry : fs::directory_iterator(outside.path())) atTarget.push_back(entry.path());
        if (c.targetExists) {
            EXPECT_EQ(atTarget, std::vector<fs::path>{target});
            EXPECT_EQ(fs::file_size(target), 0u);
        } else {
            EXPECT_TRUE(atTarget.empty());
        }
        // The link was moved aside, the store is a real file and kept the write.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(fs::path(data / c.link) += ".corrupt-1"))) << c.link;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(db)));
        log.Clear();
        PrefsStore again(db);
        EXPECT_EQ(again.GetInt("useTime"), 15);
        if (c.storeExists) {
            EXPECT_EQ(again.GetString("name"), "saved");
        }
        EXPECT_EQ(log.Problems(), 0u) << log.All();
    }
}

TEST_F(PrefsStoreDiskTest, ADataFolderReachedThroughALinkIsUsedAsItIs) {
    fs::create_directories(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "linked");
    testsupport::LogCapture log;
    {
        PrefsStore prefs(dir / "linked" / "prefs.sqlite3");
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetInt("useTime", 30);
    }
    EXPECT_EQ(log.Problems(), 0u) << log.All();
    PrefsStore prefs(dir / "real" / "prefs.sqlite3");
    EXPECT_EQ(prefs.GetInt("useTime"), 30);
}

TEST_F(PrefsStoreDiskTest, AWriteThatReturnedSurvivesAKill) {
    ChildResult r = InChild([&] {
        PrefsStore prefs(file);
        prefs.SetInt("useTime", 22);
        prefs.SetString("ParentStatistics", "3|0|1|");
        raise(SIGKILL);  // before anything else could run
        return std::string();
    });
    ASSERT_EQ(r.signal, SIGKILL);
    testsupport::LogCapture log;
    PrefsStore prefs(file);
    EXPECT_EQ(prefs.GetInt("useTime"), 22);
    EXPECT_EQ(prefs.GetString("ParentStatistics"), "3|0|1|");
    EXPECT_EQ(log.Problems(), 0u) << log.All();
}

}  // namespace
