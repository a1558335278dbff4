/*
 * Starts a child program with its standard streams tied to three pipes and gathers what it prints.
 * RunProcess spawns it, closes the child's pipe ends on this side, polls until both outputs are
 * closed, then collects the exit status. Each Pipe owns its descriptors and closes what is still
 * open when it goes out of scope, also when an exception is thrown.
 */
#include "util/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace assetgen {

namespace {

struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() {
    // Close-on-exec keeps the original descriptors out of the child, while the copies made by dup2
    // stay open there.
    if (pipe2(fd, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (fd[0] >= 0) close(fd[0]);
    // The -1 makes a repeated close harmless and tells the poll loop that this end is finished.
    fd[0] = -1;
  }
  void CloseWrite() {
    if (fd[1] >= 0) close(fd[1]);
    fd[1] = -1;
  }
};

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input) {
  if (argv.empty()) throw std::invalid_argument("RunProcess without a program");
  Pipe in, out, err;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.fd[1], STDERR_FILENO);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
  }
  in.CloseRead();
  // While this side held a write end, reading would never reach end of file and the loop would not
  // finish.
  out.CloseWrite();
  err.CloseWrite();

  // Feed stdin and drain both outputs together so that no pipe fills up.
  ProcessResult result;
  size_t written = 0;
  // With nothing to send, the child sees end of file on stdin at once.
  if (input.empty()) in.CloseWrite();
  char buf[65536];
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    pollfd fds[3];
    int n = 0;
    int outIdx = -1, errIdx = -1, inIdx = -1;
    if (out.fd[0] >= 0) { outIdx = n; fds[n++] = {out.fd[0], POLLIN, 0}; }
    if (err.fd[0] >= 0) { errIdx = n; fds[n++] = {err.fd[0], POLLIN, 0}; }
    if (in.fd[1] >= 0) { inIdx = n; fds[n++] = {in.fd[1], POLLOUT, 0}; }
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (inIdx >= 0 && (fds[inIdx].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = write(in.fd[1], input.data() + written, input.size() - written);
      if (w > 0) written += static_cast<size_t>(w);
      // A write may take only part of the input, so written carries over to the next round.
      if (w < 0 || written == input.size()) in.CloseWrite();
    }
    auto drain = [&](int idx, Pipe& p, std::string& into) {
      // A hang-up also leads to a read: leftover bytes are kept, and a read of 0 closes this end.
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
      ssize_t r = read(p.fd[0], buf, sizeof buf);
      if (r > 0) into.append(buf, static_cast<size_t>(r));
      else p.CloseRead();
    };
    drain(outIdx, out, result.out);
    drain(errIdx, err, result.err);
  }
  in.CloseWrite();

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal has no exit code and reports -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace assetgen
