#pragma once
// Short spoken sentences of the app that are not names or numbers: each in
// one language, with its catalogue id and file.
#include <string>
#include <vector>

#include "audio/Voices.h"

namespace assetgen {

struct SpokenLine {
  std::string file;  // under the resources root, with ".wav"
  long assetId;
  std::string desc;
  std::string text;
  VoiceLanguage lang;
  int speed;  // words a minute; a warning is said briskly, under three seconds
};

// The warning one minute before a rest, in Mandarin, Cantonese and English.
const std::vector<SpokenLine>& SpokenLines();

}  // namespace assetgen
