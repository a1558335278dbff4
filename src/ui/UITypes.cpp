/*
 * Ties the UI component classes to the names that templates use for them. For each class,
 * ComponentRegistry receives a name and, where there are fields to fill, a function that copies
 * values from TemplateFields into the component's members. UITypes::Register is the way in: it
 * registers the motion types, then the UI ones, and does so once however often it is called.
 */
#include "ui/UITypes.h"

#include "motion/MotionTypes.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/overlay/CgMessagerBox.h"
#include "ui/overlay/LoadingUI.h"
#include "ui/picture/PictureContoller.h"
#include "ui/root/AllUIConfigMono.h"
#include "ui/root/MainUIPart.h"
#include "ui/transition/WindowTransformType1.h"
#include "ui/widget/CgButton.h"
#include "ui/widget/CgWidgetGetMonoFunction.h"
#include "ui/window/Window.h"

namespace {

using toolkit::ComponentRegistry;
using toolkit::TemplateFields;

// The quoted strings are lookup keys, separate from the C++ names beside them. Odd spellings such
// as "PictureContoller", "CurrenTexture" and "CanDoubelClick" are part of the key, so correcting
// one here without changing the templates would break the match.
void RegisterAll() {
    ComponentRegistry::Register<AllUIConfigMono>("AllUIConfigMono", [](AllUIConfigMono& c, TemplateFields& f) {
        f.ReadRef("BlackPanel", c.BlackPanel);
        f.ReadRef("BlackTexture", c.BlackTexture);
        f.ReadRef("BattleUIPanel", c.BattleUIPanel);
    });
    ComponentRegistry::Register<CgMessagerBox>("CgMessagerBox", [](CgMessagerBox& b, TemplateFields& f) {
        f.ReadRef("ContentNoBtn", b.ContentNoBtn);
        f.ReadRef("ContentHasBtn", b.ContentHasBtn);
        f.ReadRef("BtnOneBtn", b.BtnOneBtn);
        f.ReadRef("BtnOneBtnTxt", b.BtnOneBtnTxt);
        f.ReadRef("Btn1", b.Btn1);
        f.ReadRef("Btn1Txt", b.Btn1Txt);
        f.ReadRef("Btn2", b.Btn2);
        f.ReadRef("Btn2Txt", b.Btn2Txt);
        f.ReadRef("Bg", b.Bg);
        f.ReadRef("NoBtnWidget", b.NoBtnWidget);
        f.ReadRef("HasBtnWidget", b.HasBtnWidget);
        f.ReadRef("tweener", b.tweener);
    });
    ComponentRegistry::Register<LoadingUI>("LoadingUI", [](LoadingUI& l, TemplateFields& f) {
        f.ReadRef("Tip", l.Tip);
        f.ReadRef("Bg", l.Bg);
        f.ReadRef("PicContoller", l.PicContoller);
        f.ReadRef("Bar", l.Bar);
        f.ReadRef("BarProgress", l.BarProgress);
        // Read takes a plain value, while ReadRef is used for members that point at another object
        // or component.
        f.Read("progress", l.progress);
    });
    ComponentRegistry::Register<PictureContoller>("PictureContoller", [](PictureContoller& p, TemplateFields& f) {
        using P = PictureContoller;
        f.Read("IsCirculation", p.IsCirculation);
        f.Read("LoadPath", p.LoadPath);
        f.Read("MAX_PNG_COUNT", p.MAX_PNG_COUNT);
        // Enum fields come with a table from text to value, so a new enumerator must be added here
        // as well before a template can name it.
        f.Read("useType", p.useType, {{"UI_SPRITE", P::UseType::UI_SPRITE}, {"UI_TEXTURE", P::UseType::UI_TEXTURE}});
        f.ReadRef("CurrenTexture", p.CurrenTexture);
        f.ReadRef("CurrentSprite", p.CurrentSprite);
        f.Read("changeType", p.changeType, {{"None", P::ChangeType::None}, {"Alpha", P::ChangeType::Alpha}});
        f.Read("AutoResetTime", p.AutoResetTime);
        f.Read("alpha_speed", p.alpha_speed);
    });
    // The unit is a component in its own right and needs its own entry, because
    // WindowTransformType1 below refers to three of them.
    ComponentRegistry::Register<WindowTransformType1Unit>(
        "WindowTransformType1Unit", [](WindowTransformType1Unit& u, TemplateFields& f) {
            f.ReadRef("tw1", u.tw1);
            f.ReadRef("tw2", u.tw2);
        });
    ComponentRegistry::Register<WindowTransformType1>("WindowTransformType1",
                                                      [](WindowTransformType1& t, TemplateFields& f) {
                                                          f.ReadRef("unit1", t.unit1);
                                                          f.ReadRef("unit2", t.unit2);
                                                          f.ReadRef("unit3", t.unit3);
                                                      });
    ComponentRegistry::Register<CgButton>("CgButton", [](CgButton& b, TemplateFields& f) {
        f.Read("CanDoubelClick", b.CanDoubelClick);
        f.Read("cdMilSecond", b.cdMilSecond);
        f.Read("HasCd", b.HasCd);
    });
    // No reader is passed, so templates can attach this component but set no fields on it.
    ComponentRegistry::Register<CgWidgetGetMonoFunction>("CgWidgetGetMonoFunction");
    ComponentRegistry::Register<MainUIPart>("MainUIPart", [](MainUIPart& p, TemplateFields& f) {
        f.ReadRef("conePanel", p.conePanel);
    });
    ComponentRegistry::Register<Window>("Window", [](Window& w, TemplateFields& f) {
        f.Read("isAutoAddPanel", w.isAutoAddPanel);
        f.ReadRef("conePanel", w.conePanel);
        f.ReadRef("closeBtn", w.closeBtn);
        f.ReadRef("backGround", w.backGround);
    });
}

}  // namespace

void UITypes::Register() {
    static bool done = false;
    if (done) return;
    // The flag is set before the work starts, so a call made again during registration returns at
    // once instead of registering twice.
    done = true;
    MotionTypes::Register();
    RegisterAll();
}
