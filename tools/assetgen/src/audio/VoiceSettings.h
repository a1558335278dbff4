#pragma once
// How espeak-ng speaks for the app: every voice setting of the generator,
// per language and kind of line (docs/content.md says why).
#include "audio/Voices.h"

namespace assetgen {

enum class SpeechKind {
  Name,     // a fruit or picture name
  Number,   // a number word
  Joining,  // a tens word said before the units ("forty" in "forty-five")
  Praise,   // praise and try-again
  Prompt,   // a game saying what to do
  Warning,  // the parent centre's rest warning
};

struct VoiceSetting {
  const char* voice;  // espeak-ng voice and variant ("yue+f4")
  int speed;          // words a minute
  int pitch;          // 0..99, 50 is the voice's own
  int wordGap;        // pause after each word, in 10 ms
  bool joining;       // almost no tail: the next word follows at once
};

VoiceSetting VoiceSettingFor(VoiceLanguage lang, SpeechKind kind);

}  // namespace assetgen
