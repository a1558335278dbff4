#pragma once
// The detail page of one fruit: its large picture, Chinese and English
// names, and three buttons that speak its name in Mandarin, Cantonese and
// English on the single voice channel (a new name cuts the last one off).
#include <memory>

#include "core/GameConfig.h"
#include "data/tables/TableFruit.h"
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/Texture.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class FruitShowWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/Fruits/fruitshowwindow";
    static constexpr int kMandarinBase = 40200000;
    static constexpr int kCantoneseBase = 40300000;
    static constexpr int kEnglishBase = 40400000;
    static constexpr int kLargePicture = 100000;
    static FruitShowWindow* inst();

    // Filled in the template.
    engine::Handle<toolkit::Widget> GuoBtn, YueBtn, ENBtn;
    engine::Handle<toolkit::Label> LabCN, LabEN, LabDesc;
    engine::Handle<toolkit::Texture> picTex;

    int fruitId = 0;
    std::shared_ptr<FruitData> fruitData;

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void SetData(std::shared_ptr<FruitData> record);
    void ShowPic();
    void SetTexts();
    void PlaySe(GameConfig::VoiceType type);

private:
    static inline engine::Handle<FruitShowWindow> inst_;
};
