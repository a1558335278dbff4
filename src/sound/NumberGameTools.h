#pragma once
// Numbers spoken from recorded number words "number/se/<cn|yue|en>/<n>":
// one clip for 0..30 and for each multiple of ten; above 30 the tens'
// joining form "<tens>+" followed by the units word.
#include <memory>
#include <string>

#include "engine/Coroutine.h"

namespace engine {
class AudioClip;
}

class NumberGameTools {
public:
    enum class SE_TYPE { CN = 0, YUE = 1, EN = 2 };

    static void PlayNumberSe(int num, SE_TYPE sType);
    // The language a game speaks in. The setting VoiceType COMMON (the
    // default, and any value it does not know) keeps the game's own choice;
    // CN, YUE and EN make every number, name and praise of the games that
    // language. Read at each call, so a change applies at once.
    static SE_TYPE VoiceFor(SE_TYPE gameDefault);
    // The catalogue id of the spoken name of fruit or picture `n`:
    // 40200000, 40300000 or 40400000 + n.
    static int NameVoiceId(SE_TYPE sType, int n);
    // The spoken praise: `which` 0 is "你真棒", said at a game's end
    // (40100111 in Mandarin, 40100112 in Cantonese, 40100113 in English);
    // 1 and 2 are two more ("太厉害了", "做得好"), each three ids further on.
    static constexpr int kPraiseKinds = 3;
    static int PraiseVoiceId(SE_TYPE sType, int which = 0);
    static void PlayPraise(SE_TYPE sType);
    // "再试一次" and two more ways to say try again, numbered as the praise
    // from 40100131.
    static constexpr int kTryAgainKinds = 3;
    static int TryAgainVoiceId(SE_TYPE sType, int which = 0);
    // Says try again after a wrong answer, the three ways in turn.
    static void PlayTryAgain(SE_TYPE sType);
    // A game's spoken prompt: 40710000 + game type in Mandarin, 40720000 +
    // type in Cantonese, 40730000 + type in English.
    static int PromptVoiceId(SE_TYPE sType, int gameType);
    // Waits `sec` seconds of game time, then plays `ac` as an effect.
    static engine::Routine playse(std::shared_ptr<engine::AudioClip> ac, float sec);

    // The language folder of a voice type: "cn", "yue" or "en".
    static std::string Folder(SE_TYPE sType);
    // "number/se/<folder>/<word>".
    static std::string NumberPath(SE_TYPE sType, const std::string& word);
};
