#pragma once
// Spoken words through espeak-ng: fruit names, number words and praise in
// Mandarin, Cantonese and English.
#include <string>

#include "audio/Pcm.h"

namespace assetgen {

enum class VoiceLanguage { Mandarin, Cantonese, English };

// The number-word folder of a language: "cn", "yue", "en".
const char* NumberFolder(VoiceLanguage lang);

struct SpeechStyle {
  int speed = 125;   // words a minute
  int pitch = 60;    // 0..99
  bool joining = false;  // said before another word: almost no tail
};

// Speaks `text` and returns the trimmed, normalised clip (22 050 Hz mono).
// Throws when espeak-ng fails or says nothing.
Pcm Speak(const std::string& text, VoiceLanguage lang, const SpeechStyle& style = {});

// The words of a number in a language, for 0 to 100 ("二十一", "twenty-one").
std::string NumberWords(int n, VoiceLanguage lang);

}  // namespace assetgen
