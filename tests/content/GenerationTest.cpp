// The generator's output is repeatable and small enough to ship.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ResourceRoot.h"

extern char** environ;

namespace content {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers check
// existence first.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs argv[0] as a path, without a PATH search, and waits for it. Returns the exit code, or -1
// when the program cannot be started or is ended by a signal. The pointers in args point into
// argv's strings, which must stay unchanged until the spawn.
int RunProgram(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Generation, ASecondRunGivesTheSameBytes) {
  const std::string assetgen = ACORN_CONTENT_ASSETGEN, source = ACORN_CONTENT_SOURCE, art = ACORN_CONTENT_ART;
  // One asset of every kind: music (FLAC), voice, number word, effect, note,
  // fruit sticker, manifest sprite, hand, link picture, QR code.
  const std::vector<std::string> sample = {
      "music/bgm_moon", "voice/cn/3", "number/se/yue/40+", "sound/right2", "sound/piano/5",
      "Texture/fruit/large/7", "sprites/common/btn_green", "finger/4", "LinkPoint/pic/fish", "Texture/aboutus/qrcode"};
  std::string only;
  for (const auto& s : sample) only += (only.empty() ? "" : ",") + s;
  // The process id keeps test runs going on at the same time apart; the removal clears anything
  // left under the same id.
  fs::path out = fs::temp_directory_path() / ("acorn-content-" + std::to_string(getpid()));
  fs::remove_all(out);
  ASSERT_EQ(RunProgram({assetgen, "--source", source, "--art", art, "--out", out.string(), "--jobs", "2", "--only", only}), 0);

  const auto& root = ResourceRoot::Get();
  std::vector<std::string> differ;
  for (const auto& s : sample) {
    auto built = root.Resolve(s);
    // The second run mirrors the root's layout, so root/music/a.flac is compared with
    // out/music/a.flac. An unresolved asset gets an empty path here and is caught by the !built
    // test before any bytes are read.
    fs::path again = out / fs::relative(built.value_or(fs::path()), root.Dir());
    if (!built || !fs::exists(again) || Bytes(*built) != Bytes(again)) differ.push_back(s);
  }
  fs::remove_all(out);
  EXPECT_TRUE(differ.empty()) << "assets whose bytes changed between runs:" << Listed(differ);
}

TEST(Generation, GeneratedRootStaysUnderFortyMegabytes) {
  const auto& root = ResourceRoot::Get();
  std::ifstream list(root.Dir() / ".assetgen-files");
  ASSERT_TRUE(list) << "the generated-file list is missing";
  uintmax_t total = 0;
  size_t files = 0;
  std::vector<std::string> missing;
  for (std::string line; std::getline(list, line);) {
    if (line.empty()) continue;
    std::error_code ec;
    // The error_code form does not throw, so one missing file is listed and the loop goes on. The
    // size returned on an error is the largest uintmax_t and must stay out of the total.
    auto size = fs::file_size(root.Dir() / line, ec);
    if (ec) missing.push_back(line);
    else total += size, ++files;
  }
  EXPECT_TRUE(missing.empty()) << "listed but missing:" << Listed(missing);
  // Forty million bytes, counting only listed files; others in the root add nothing.
  EXPECT_LE(total, 40u * 1000 * 1000);
  std::cout << files << " generated files, " << total / 1000 << " kB\n";
}

}  // namespace
}  // namespace content
