/*
 * Turns text into a finished clip by running espeak-ng and reading the WAV from its standard
 * output, and spells the numbers 0 to 100 as words to be spoken. Speak takes its settings from
 * language and kind, then decodes, trims, levels and fades in that order. The fade comes after the
 * trim because it must act on the final edges of the clip.
 */
#include "audio/Voices.h"

#include <stdexcept>

#include "audio/Loudness.h"
#include "audio/MixLevels.h"
#include "audio/VoiceSettings.h"
#include "audio/WavFile.h"
#include "util/Process.h"

namespace assetgen {

namespace {

// Both Chinese languages share the characters; the voice makes the difference. The leading digit
// is written only from 20 up: 10 is 十, 15 is 十五, 20 is 二十 and 21 is 二十一.
std::string ChineseDigits(int n, bool cantonese) {
  static const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  (void)cantonese;
  if (n < 10) return digits[n];
  if (n == 100) return "一百";
  std::string s;
  if (n >= 20) s += digits[n / 10];
  s += "十";
  if (n % 10) s += digits[n % 10];
  return s;
}

std::string EnglishWords(int n) {
  static const char* small[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
                                "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen",
                                "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  // Numbers below 20 leave here, so the two empty entries of the tens table are never used.
  if (n < 20) return small[n];
  if (n == 100) return "one hundred";
  std::string s = tens[n / 10];
  if (n % 10) s += std::string("-") + small[n % 10];
  return s;
}

}  // namespace

const char* NumberFolder(VoiceLanguage lang) {
  switch (lang) {
    case VoiceLanguage::Mandarin: return "cn";
    case VoiceLanguage::Cantonese: return "yue";
    case VoiceLanguage::English: return "en";
  }
  return "cn";
}

std::string NumberWords(int n, VoiceLanguage lang) {
  // The spelling helpers index their tables without checks and rely on this range.
  if (n < 0 || n > 100) throw std::invalid_argument("number out of range");
  if (lang == VoiceLanguage::English) return EnglishWords(n);
  return ChineseDigits(n, lang == VoiceLanguage::Cantonese);
}

Pcm Speak(const std::string& text, VoiceLanguage lang, SpeechKind kind) {
  const VoiceSetting style = VoiceSettingFor(lang, kind);
  // The "--" ends the options, so text that starts with a dash is spoken and not read as a switch.
  ProcessResult r = RunProcess({"espeak-ng", "--stdout", "-v", style.voice, "-s", std::to_string(style.speed), "-p",
                                std::to_string(style.pitch), "-g", std::to_string(style.wordGap), "--", text});
  if (r.exitCode != 0) throw std::runtime_error("espeak-ng failed for \"" + text + "\": " + r.err);
  Pcm pcm = DecodeWav16(r.out);
  // Cut the silence espeak leaves around a word; a word said before another
  // keeps almost no tail, so the next word follows without a gap.
  TrimSilence(pcm, 0.01f, 0.03, style.joining ? 0.005 : 0.08);
  if (pcm.samples.empty() || pcm.Seconds() < 0.05) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
  // Every voice as loud as every other, whatever its language or length.
  NormaliseToLoudness(pcm, kVoiceLufs, kClipCeiling);
  // The fade-out is shorter than the tail kept above, 0.004 of 0.005 or 0.03 of 0.08, so it does
  // not eat into the word.
  FadeEdges(pcm, 0.004, style.joining ? 0.004 : 0.03);
  return pcm;
}

}  // namespace assetgen
