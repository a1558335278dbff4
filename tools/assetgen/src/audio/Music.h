#pragma once
// The background music: four gentle children's tunes, each rendered from
// notes as a seamless loop (notes that ring past the end continue at the
// start, and the reverb runs round the loop).
#include <string>
#include <vector>

#include "audio/Pcm.h"

namespace assetgen {

struct MusicTrack {
  int assetId;         // catalogue id
  std::string file;    // base name of the generated file
  std::string title;   // what the tune is, for the catalogue description
};

const std::vector<MusicTrack>& MusicTracks();

// Renders a track as stereo 44.1 kHz.
Pcm RenderMusic(int assetId);

// A note as "C4", "F#3", "Bb4" to its MIDI number; throws on bad text.
int ParseNoteName(const std::string& name);

}  // namespace assetgen
