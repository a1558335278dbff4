#pragma once
// 16-bit PCM WAV, the format SDL_mixer reads without any codec.
#include <string>
#include <string_view>

#include "audio/Pcm.h"

namespace assetgen {

// The bytes of a 16-bit WAV file of `pcm` (dithering is not needed: the
// generator's own clips are far above the 16-bit noise floor).
std::string EncodeWav16(const Pcm& pcm);

// Reads a 16-bit PCM WAV. Tolerates the open-ended sizes that programs
// streaming to stdout write into the header. Throws on anything else.
Pcm DecodeWav16(std::string_view bytes);

}  // namespace assetgen
