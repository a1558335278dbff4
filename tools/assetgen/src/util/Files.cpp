/*
 * Reads whole files into memory and replaces files only when their bytes differ. Both readers
 * throw when a file cannot be opened. The string_view writer does the real work, comparing first,
 * then creating folders, writing and renaming, and the vector overload forwards to it.
 */
#include "util/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

namespace fs = std::filesystem;

std::string ReadTextFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<unsigned char> ReadBinaryFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

bool WriteFileIfChanged(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  // The old bytes are read only when the sizes agree. A file that does not exist yet goes straight
  // to writing.
  if (fs::exists(file, ec) && fs::file_size(file, ec) == bytes.size()) {
    std::ifstream in(file, std::ios::binary);
    std::string old(std::istreambuf_iterator<char>(in), {});
    if (old == bytes) return false;
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Write beside and rename, so a reader never sees half a file.
  fs::path tmp = file;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  // The block above has closed the stream, so buffered bytes are out before the new name appears.
  fs::rename(tmp, file);
  return true;
}

bool WriteFileIfChanged(const fs::path& file, const std::vector<unsigned char>& bytes) {
  return WriteFileIfChanged(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace assetgen
