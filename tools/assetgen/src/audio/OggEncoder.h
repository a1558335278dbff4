#pragma once
// Ogg Vorbis through oggenc. The stream serial number is fixed by the
// caller, so the same clip always gives the same bytes.
#include <cstdint>
#include <string>

#include "audio/Pcm.h"

namespace assetgen {

// Returns the bytes of the encoded file; throws when oggenc fails.
std::string EncodeOgg(const Pcm& pcm, uint32_t serial, int quality);

}  // namespace assetgen
