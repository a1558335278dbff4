#pragma once
// The interface and feedback sounds, the piano notes and the xylophone
// notes, each synthesised as a short mono clip.
#include <string>
#include <vector>

#include "audio/Pcm.h"

namespace assetgen {

struct EffectInfo {
  int soundType;       // the sound type; its catalogue id is 40100000 + this
  std::string name;    // the sound type's member name
  std::string file;    // base name of the generated file
};

// Every effect the app plays by sound type, in sound-type order.
const std::vector<EffectInfo>& EffectList();

Pcm RenderEffect(int soundType);

// Piano note 1 (Do) to 8 (the Do above), a decaying piano tone.
Pcm RenderPianoNote(int note);

// Xylophone key 1 to 8, a bright mallet tone an octave above the piano.
Pcm RenderXylophoneNote(int key);

// Semitones above middle C of scale note 1..8 (Do Re Mi Fa Sol La Si Do).
int ScaleSemitone(int note);

}  // namespace assetgen
