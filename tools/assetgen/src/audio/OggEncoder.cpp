/*
 * Pipes the clip as 16-bit WAV into the oggenc program, then reads the result back from a
 * temporary file, which is removed on success and on a failed exit alike.
 */
#include "audio/OggEncoder.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "audio/WavFile.h"
#include "util/Files.h"
#include "util/Process.h"

namespace assetgen {

std::string EncodeOgg(const Pcm& pcm, uint32_t serial, int quality) {
  // oggenc writes to a file; give it a private one beside the system temp.
  namespace fs = std::filesystem;
  // Process id and serial make the name, so calls running at once in one process need different
  // serials.
  fs::path out = fs::temp_directory_path() /
                 ("assetgen-" + std::to_string(getpid()) + "-" + std::to_string(serial) + ".ogg");
  ProcessResult r = RunProcess({"oggenc", "--quiet", "-q", std::to_string(quality), "-s",
                                std::to_string(serial), "-o", out.string(), "-"},
                               EncodeWav16(pcm));
  if (r.exitCode != 0) {
    fs::remove(out);
    throw std::runtime_error("oggenc failed: " + r.err);
  }
  std::string bytes = ReadTextFile(out);
  fs::remove(out);
  return bytes;
}

}  // namespace assetgen
