#pragma once
// Spoken words through espeak-ng: fruit names, number words, praise and
// prompts in Mandarin, Cantonese and English.
#include <string>

#include "audio/Pcm.h"

namespace assetgen {

enum class VoiceLanguage { Mandarin, Cantonese, English };

// The number-word folder of a language: "cn", "yue", "en".
const char* NumberFolder(VoiceLanguage lang);

enum class SpeechKind;

// Speaks `text` as the voice settings say for the language and kind, and
// returns the clip trimmed to the words and set to the voices' loudness
// (22 050 Hz mono). Throws when espeak-ng fails or says nothing.
Pcm Speak(const std::string& text, VoiceLanguage lang, SpeechKind kind);

// The words of a number in a language, for 0 to 100 ("二十一", "twenty-one").
std::string NumberWords(int n, VoiceLanguage lang);

}  // namespace assetgen
