#pragma once
// What each of the fifteen games says as it opens, in the three voice
// languages: the one table of prompts. A game type's prompt is catalogue id
// 40710000 + type (Mandarin), 40720000 + type (Cantonese), 40730000 + type
// (English), file voice/prompt/<cn|yue|en>/<type>.wav.
#include <vector>

namespace assetgen {

struct GamePrompt {
  int gameType;      // the launcher's game type, 0 ... 14
  const char* game;  // the game's name, for the catalogue's description
  const char* cn;    // Mandarin, as shown
  const char* cnSaid;  // the same in pinyin where espeak-ng misreads a character, else nullptr
  const char* yue;   // Cantonese, worded so espeak-ng reads every character right
  const char* en;
};

const std::vector<GamePrompt>& GamePrompts();

}  // namespace assetgen
