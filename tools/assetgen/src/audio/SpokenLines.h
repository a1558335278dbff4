#pragma once
// The app's spoken sentences that are not names or numbers: the rest
// warning, praise, try-again and the games' prompts, each in one language
// with its catalogue id and file.
#include <string>
#include <vector>

#include "audio/VoiceSettings.h"
#include "audio/Voices.h"

namespace assetgen {

struct SpokenLine {
  std::string file;  // under the resources root, with ".wav"
  long assetId;
  std::string desc;
  std::string text;  // as espeak-ng is given it
  VoiceLanguage lang;
  SpeechKind kind;
};

const std::vector<SpokenLine>& SpokenLines();

}  // namespace assetgen
