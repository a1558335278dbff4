#include "audio/VoiceSettings.h"

namespace assetgen {

namespace {

// A female variant with raised formants and a wide pitch range sounds
// younger and warmer. The tone languages take f4: no breath noise and no
// flutter, so the tones stay clean; English takes f3, the brightest.
// espeak-ng's plain "cmn" voice turns characters into pinyin and then reads
// the letters as English; the pinyin voice reads the same text as Mandarin.
const char* Voice(VoiceLanguage lang) {
  switch (lang) {
    case VoiceLanguage::Mandarin: return "cmn-latn-pinyin+f4";
    case VoiceLanguage::Cantonese: return "yue+f4";
    case VoiceLanguage::English: return "en-us+f3";
  }
  return "en-us+f3";
}

}  // namespace

VoiceSetting VoiceSettingFor(VoiceLanguage lang, SpeechKind kind) {
  // Slower than espeak-ng's 175 words a minute throughout: a small child
  // hears each syllable. English words carry more syllables per "word", so
  // they run a little faster to sound as slow.
  const bool english = lang == VoiceLanguage::English;
  switch (kind) {
    case SpeechKind::Name: return {Voice(lang), english ? 120 : 110, 62, 2, false};
    case SpeechKind::Number: return {Voice(lang), english ? 125 : 115, 60, 2, false};
    case SpeechKind::Joining: return {Voice(lang), english ? 125 : 115, 60, 0, true};
    case SpeechKind::Praise: return {Voice(lang), english ? 130 : 125, 72, 2, false};
    case SpeechKind::Prompt: return {Voice(lang), english ? 140 : 145, 62, 2, false};
    case SpeechKind::Warning: return {Voice(lang), english ? 145 : 140, 60, 2, false};
  }
  return {Voice(lang), 120, 60, 2, false};
}

}  // namespace assetgen
