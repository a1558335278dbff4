#pragma once
// One number of the number book, large: its picture, the digits, the
// English word, and three buttons that say it in Mandarin, Cantonese and
// English. Covers the book, so the banner hides while it is open.
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "games/numbers/book/KownNumberWindowAutoProduce.h"

class KownNumberShowWindow : public KownNumberShowWindowAutoProduce {
public:
    static KownNumberShowWindow* inst();

    int numId = 0;
    std::vector<std::string> cn{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    std::vector<std::string> en{"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void SetData(int n);
    void ShowPic();
    void SetTexts();
    // CN says the number in Mandarin, YUE in Cantonese, anything else in English.
    void PlaySe(GameConfig::VoiceType type);
    void DoDestroy() override;

private:
    static inline engine::Handle<KownNumberShowWindow> inst_;
};
