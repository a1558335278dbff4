#include "audio/SpokenLines.h"

namespace assetgen {

const std::vector<SpokenLine>& SpokenLines() {
  static const std::vector<SpokenLine> lines{
      {"voice/parent/rest_soon_cn.wav", 40100121, "RestSoon 再玩一分钟就要休息啦", "再玩一分钟就要休息啦", VoiceLanguage::Mandarin, 170},
      {"voice/parent/rest_soon_yue.wav", 40100122, "RestSoon 再玩一分鐘就要休息喇", "再玩一分鐘就要休息喇", VoiceLanguage::Cantonese, 160},
      {"voice/parent/rest_soon_en.wav", 40100123, "RestSoon one more minute", "One more minute, then a rest.",
       VoiceLanguage::English, 165},
  };
  return lines;
}

}  // namespace assetgen
