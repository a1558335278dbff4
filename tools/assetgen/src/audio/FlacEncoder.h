#pragma once
// 16-bit FLAC through libFLAC, encoded into memory. The music is FLAC
// rather than Ogg Vorbis because the app streams it for as long as the menu
// is open: decoding FLAC costs the sound thread about a third of Vorbis.
#include <string>

#include "audio/Pcm.h"

namespace assetgen {

// The bytes of a FLAC file of `pcm` (any rate and channel count FLAC
// allows), with a complete STREAMINFO (total samples, MD5) and a seek point
// every ten seconds. `level` is libFLAC's compression level, 0 to 8. The
// same input always gives the same bytes. Throws when libFLAC refuses.
std::string EncodeFlac16(const Pcm& pcm, unsigned level);

}  // namespace assetgen
