/*
 * Builds the list of all lines to be voiced, each with its file, catalogue id, description, text,
 * language and kind. Rest warnings are written out by hand, praise and encouragement come from
 * small tables, and game prompts from GamePrompts. The list is made once, on the first call, and
 * shared.
 */
#include "audio/SpokenLines.h"

#include "audio/GamePrompts.h"

namespace assetgen {

namespace {

// The order is fixed: the index is used for the texts in each table, the file suffixes and the
// ids.
constexpr VoiceLanguage kLanguages[] = {VoiceLanguage::Mandarin, VoiceLanguage::Cantonese, VoiceLanguage::English};

// Three ways to say each, in Mandarin, Cantonese and English. Kind k of
// language l is id base + l + 3k; the first praise keeps its old files.
struct ThreeWays {
  const char* name;  // file stem
  const char* said[3];
};

// Three kinds fill ids 40100111 to 40100119. A fourth would run on to 40100122 and collide with
// the rest warnings.
const ThreeWays kPraise[] = {
    {"nizhenbang", {"你真棒！", "你真係好叻！", "Great job!"}},
    {"amazing", {"太厉害了！", "好犀利呀！", "Amazing!"}},
    {"welldone", {"做得好！", "做得好！", "Well done!"}},
};
const ThreeWays kTryAgain[] = {
    {"again", {"再试一次", "再試一次", "Try again!"}},
    {"nevermind", {"没关系，再来", "唔緊要，再嚟", "That's OK, one more go!"}},
    {"think", {"再想一想", "再諗一諗", "Have another think!"}},
};

// Kind 0 has bare file names, with no suffix for Mandarin; the other kinds always carry the
// language.
std::string PraiseFile(int kind, int lang) {
  static const char* suffix[] = {"", "_yue", "_en"};
  if (kind == 0) return std::string("voice/praise/nizhenbang") + suffix[lang] + ".wav";
  return std::string("voice/praise/") + kPraise[kind].name + "_" + NumberFolder(kLanguages[lang]) + ".wav";
}

}  // namespace

const std::vector<SpokenLine>& SpokenLines() {
  static const std::vector<SpokenLine> lines = [] {
    std::vector<SpokenLine> out{
        {"voice/parent/rest_soon_cn.wav", 40100121, "RestSoon 再玩一分钟就要休息啦", "再玩一分钟就要休息啦",
         VoiceLanguage::Mandarin, SpeechKind::Warning},
        {"voice/parent/rest_soon_yue.wav", 40100122, "RestSoon 再玩一分鐘就要休息喇", "再玩一分鐘就要休息喇",
         VoiceLanguage::Cantonese, SpeechKind::Warning},
        {"voice/parent/rest_soon_en.wav", 40100123, "RestSoon one more minute", "One more minute, then a rest.",
         VoiceLanguage::English, SpeechKind::Warning},
    };
    for (int k = 0; k < 3; ++k)
      for (int l = 0; l < 3; ++l) {
        // For example kind 2 in English is 40100111 + 2 + 6 = 40100119.
        out.push_back({PraiseFile(k, l), 40100111 + l + 3 * k, std::string("表扬 ") + kPraise[k].said[l],
                       kPraise[k].said[l], kLanguages[l], SpeechKind::Praise});
        out.push_back({std::string("voice/tryagain/") + kTryAgain[k].name + "_" + NumberFolder(kLanguages[l]) + ".wav",
                       40100131 + l + 3 * k, std::string("再试一次 ") + kTryAgain[k].said[l], kTryAgain[k].said[l],
                       kLanguages[l], SpeechKind::Praise});
      }
    for (const GamePrompt& p : GamePrompts()) {
      // Pinyin goes only to the voice; the description below keeps the characters from `shown`.
      const char* said[] = {p.cnSaid ? p.cnSaid : p.cn, p.yue, p.en};
      const char* shown[] = {p.cn, p.yue, p.en};
      // Languages lie 10000 apart, so game 6 has ids 40710006, 40720006 and 40730006.
      for (int l = 0; l < 3; ++l)
        out.push_back({std::string("voice/prompt/") + NumberFolder(kLanguages[l]) + "/" + std::to_string(p.gameType) +
                           ".wav",
                       40710000 + 10000L * l + p.gameType, std::string("提示 ") + p.game + " " + shown[l], said[l],
                       kLanguages[l], SpeechKind::Prompt});
    }
    return out;
  }();
  return lines;
}

}  // namespace assetgen
