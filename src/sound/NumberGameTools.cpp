/*
 * Maps a language and an item to a catalogue id or a number clip's path, and plays the result
 * through SoundManager. Ids are computed as a base plus offsets, so the catalogue has to keep the
 * same spacing. Numbers bypass the catalogue and are loaded by path, in one clip or in two joined
 * by the playse coroutine.
 */
#include "sound/NumberGameTools.h"

#include "assets/AssetManager.h"
#include "core/GameConfig.h"
#include "core/MyCoroutine.h"
#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "sound/SoundManager.h"

std::string NumberGameTools::Folder(SE_TYPE sType) {
    switch (sType) {
        case SE_TYPE::YUE: return "yue";
        case SE_TYPE::EN: return "en";
        default: return "cn";
    }
}

NumberGameTools::SE_TYPE NumberGameTools::VoiceFor(SE_TYPE gameDefault) {
    using V = GameConfig::VoiceType;
    // The stored setting is a plain number; one that matches no case reaches the default branch.
    switch (static_cast<V>(SettingManager::inst().VoiceType)) {
        case V::CN: return SE_TYPE::CN;
        case V::YUE: return SE_TYPE::YUE;
        case V::EN: return SE_TYPE::EN;
        default: return gameDefault;
    }
}

int NumberGameTools::NameVoiceId(SE_TYPE sType, int n) {
    switch (sType) {
        case SE_TYPE::YUE: return 40300000 + n;
        case SE_TYPE::EN: return 40400000 + n;
        default: return 40200000 + n;
    }
}

namespace {

int LanguageIndex(NumberGameTools::SE_TYPE sType) {
    switch (sType) {
        case NumberGameTools::SE_TYPE::YUE: return 1;
        case NumberGameTools::SE_TYPE::EN: return 2;
        default: return 0;
    }
}

// Out-of-range kinds say the first one rather than nothing.
int Kind(int which, int kinds) { return which >= 0 && which < kinds ? which : 0; }

}  // namespace

int NumberGameTools::PraiseVoiceId(SE_TYPE sType, int which) {
    // The language moves the id by one and the kind by three: English with kind 2 is 40100111 + 2
    // + 6 = 40100119.
    return 40100111 + LanguageIndex(sType) + 3 * Kind(which, kPraiseKinds);
}

int NumberGameTools::TryAgainVoiceId(SE_TYPE sType, int which) {
    // Cantonese with kind 1 is 40100131 + 1 + 3 = 40100135.
    return 40100131 + LanguageIndex(sType) + 3 * Kind(which, kTryAgainKinds);
}

void NumberGameTools::PlayTryAgain(SE_TYPE sType) {
    SoundManager& sound = SoundManager::inst();
    // The turn counter lives in SoundManager, so all games and languages share one rotation: 0, 1,
    // 2, then 0 again.
    sound.PlaySe(TryAgainVoiceId(sType, sound.tryAgainTurn++ % kTryAgainKinds));
}

int NumberGameTools::PromptVoiceId(SE_TYPE sType, int gameType) {
    // Each language has a block of 10000 ids, so a game type must stay below 10000 to keep out of
    // the next block.
    return 40710000 + 10000 * LanguageIndex(sType) + gameType;
}

void NumberGameTools::PlayPraise(SE_TYPE sType) { SoundManager::inst().PlaySe(PraiseVoiceId(sType)); }

std::string NumberGameTools::NumberPath(SE_TYPE sType, const std::string& word) {
    return "number/se/" + Folder(sType) + "/" + word;
}

void NumberGameTools::PlayNumberSe(int num, SE_TYPE sType) {
    SoundManager& sound = SoundManager::inst();
    // 47 plays "40+" and then "7"; 40 and 25 have clips of their own and take the single path
    // below.
    if (num > 30 && num % 10 != 0) {
        const int tens = num - num % 10;
        auto first = AssetManager::LoadAsset<engine::AudioClip>(NumberPath(sType, std::to_string(tens) + "+"));
        auto units = AssetManager::LoadAsset<engine::AudioClip>(NumberPath(sType, std::to_string(num % 10)));
        sound.PlayAudioClip(first, false);
        // The units word follows the joining form directly; without the
        // first clip it follows at once.
        if (MyCoroutine* host = MyCoroutine::inst())
            host->StartCo(playse(units, first ? static_cast<float>(first->Length()) : 0.0f), "playse");
        return;
    }
    sound.PlayAudioClip(AssetManager::LoadAsset<engine::AudioClip>(NumberPath(sType, std::to_string(num))), false);
}

// The clip is taken by value so that the coroutine keeps it alive during the wait; a reference
// could dangle by then.
engine::Routine NumberGameTools::playse(std::shared_ptr<engine::AudioClip> ac, float sec) {
    co_await engine::WaitForSeconds{sec};
    // PlayAudioClip tests the effects switch again here, so switching effects off during the wait
    // silences the units word.
    SoundManager::inst().PlayAudioClip(ac, false);
}
