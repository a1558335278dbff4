/*
 * Converts between samples in memory and the bytes of a 16-bit WAV file. Numbers are put together
 * byte by byte, low byte first, so the result does not depend on the machine's byte order. The
 * encoder writes a fixed 44-byte header, while the decoder walks the chunks and skips those it
 * does not need.
 */
#include "audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace assetgen {

namespace {

void PutU32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
// The caller must make sure that four bytes exist at this position. The cast through unsigned char
// keeps bytes from 0x80 up from spreading their sign into the higher bits.
uint32_t GetU32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}
uint16_t GetU16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               (static_cast<unsigned char>(b[at + 1]) << 8));
}

}  // namespace

std::string EncodeWav16(const Pcm& pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  PutU32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  PutU32(s, 16);
  PutU16(s, 1);
  PutU16(s, static_cast<uint16_t>(pcm.channels));
  PutU32(s, static_cast<uint32_t>(pcm.rate));
  PutU32(s, static_cast<uint32_t>(pcm.rate * pcm.channels * 2));
  PutU16(s, static_cast<uint16_t>(pcm.channels * 2));
  PutU16(s, 16);
  s += "data";
  PutU32(s, dataBytes);
  for (float f : pcm.samples) PutU16(s, static_cast<uint16_t>(Sample16(f)));
  return s;
}

Pcm DecodeWav16(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    throw std::runtime_error("not a WAV file");
  Pcm pcm;
  int bits = 0;
  bool haveFmt = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    size_t len = GetU32(b, at + 4);
    size_t body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      if (GetU16(b, body) != 1) throw std::runtime_error("WAV is not PCM");
      pcm.channels = GetU16(b, body + 2);
      pcm.rate = static_cast<int>(GetU32(b, body + 4));
      bits = GetU16(b, body + 14);
      haveFmt = true;
    } else if (id == "data") {
      // The format chunk has to come before the data, since the samples cannot be read without it.
      if (!haveFmt || bits != 16 || pcm.channels < 1) throw std::runtime_error("WAV is not 16-bit PCM");
      // A streamed header may claim far more than was written, so the length is cut to the bytes
      // present, then to whole samples: 7 bytes give 3 samples.
      size_t avail = std::min(len, b.size() - body) / 2 * 2;
      pcm.samples.resize(avail / 2);
      for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(GetU16(b, body + 2 * i)) / 32768.f;
      return pcm;
    }
    // Chunks are padded to an even length, so one of 5 bytes takes up 6.
    at = body + len + (len & 1);
  }
  throw std::runtime_error("WAV has no data");
}

}  // namespace assetgen
