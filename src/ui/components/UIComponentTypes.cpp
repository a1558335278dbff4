/*
 * Registers this layer's components under the names object templates use, each with a function
 * that copies template fields into the new component's members. Register is the single entry: it
 * runs its body once, starts with the framework's types, then goes through the three local groups
 * and the drag and report types. Plain values go through Read, links to other objects or
 * components through ReadRef, and enums through a list of name and value pairs. The quoted names
 * form the contract with the templates, so their spelling must stay as it is even where it looks
 * odd.
 */
#include "ui/components/UIComponentTypes.h"

#include "toolkit/ComponentRegistry.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TemplateFields.h"
#include "ui/UITypes.h"
#include "ui/components/bars/CgProssBar.h"
#include "ui/components/bars/CgStarReviewType1.h"
#include "ui/components/bars/CgTweenerBar.h"
#include "ui/components/bars/CgUICutDown.h"
#include "ui/components/bars/CgUITimeBar.h"
#include "ui/components/feedback/CgUIFlashComponent.h"
#include "ui/components/feedback/CgUILanguageText.h"
#include "ui/components/feedback/CgUIScrollArrow.h"
#include "ui/components/feedback/CgUISeComponent.h"
#include "ui/components/drag/DragTypes.h"
#include "ui/components/list/CgListItem.h"
#include "ui/components/report/ReportTypes.h"

namespace {

using toolkit::ComponentRegistry;
using toolkit::TemplateFields;

// Shared by CgUISeComponent and CgUISeCustomComponent, so a field added here becomes readable for
// both.
void BindSe(CgUISeComponent& c, TemplateFields& f) {
    using T = CgUISeComponent::SeType;
    using P = CgUISeComponent::PlayTime;
    f.Read("ClickCD", c.ClickCD);
    // Maps the names a template may use to SeType values. An enumerator added to SeType also needs
    // a pair here before a template can select it.
    f.Read("type", c.type,
           {{"Right1", T::Right1}, {"Right2", T::Right2}, {"Right3", T::Right3}, {"Right4", T::Right4},
            {"Right5", T::Right5}, {"Click1", T::Click1}, {"Click2", T::Click2}, {"Error1", T::Error1},
            {"Error3_BUDUIO", T::Error3_BUDUIO}, {"Error2", T::Error2}, {"Fail1", T::Fail1}, {"Fail2", T::Fail2},
            {"Success1", T::Success1}, {"Bi", T::Bi}, {"NiZhenBang", T::NiZhenBang}});
    f.Read("playTime", c.playTime,
           {{"Click", P::Click}, {"Create", P::Create}, {"FirstTick", P::FirstTick}, {"Enable", P::Enable}});
}

void RegisterLists() {
    // The registered name is given as text, separately from the C++ type, so renaming the class
    // must not change the string while templates still use it.
    ComponentRegistry::Register<CgListItem>("CgListItem", [](CgListItem& i, TemplateFields& f) {
        f.ReadRef("BeselectedObj", i.BeselectedObj);
        f.Read("ClickCdTime", i.ClickCdTime);
        f.ReadRef("DragCollider", i.DragCollider);
        f.Read("useUIButton", i.useUIButton);
        f.Read("IsCanInit", i.IsCanInit);
        f.Read("CanDragListView", i.CanDragListView);
    });
}

void RegisterBars() {
    ComponentRegistry::Register<CgTweenerBar>("CgTweenerBar",
                                              [](CgTweenerBar& b, TemplateFields& f) { f.ReadRef("bar", b.bar); });
    ComponentRegistry::Register<CgProssBar>("CgProssBar", [](CgProssBar& b, TemplateFields& f) {
        using P = CgProssBar;
        // May stay unset: CgProssBar::Refresh with a value and a maximum then shows the new state
        // at once instead of animating.
        f.ReadRef("tweenBar", b.tweenBar);
        // Passed to the tween's Play together with the target progress.
        f.Read("tweenBarStepTime", b.tweenBarStepTime);
        f.Read("tweenBarLabelFreshAllTime", b.tweenBarLabelFreshAllTime);
        f.ReadRef("bar", b.bar);
        f.ReadRef("txt", b.txt);
        // Chooses the label's value text. With val 30 and max 40, Percent gives "75%", Value gives
        // "30" and ValueAndMax gives "30/40".
        f.Read("form", b.form,
               {{"Percent", P::FormType::Percent}, {"Value", P::FormType::Value},
                {"ValueAndMax", P::FormType::ValueAndMax}});
        // Fixed leaves the label where the template put it, Fit moves it along with the fill, and
        // Hide blanks its text.
        f.Read("textShowType", b.textShowType,
               {{"Fixed", P::TextShowType::Fixed}, {"Fit", P::TextShowType::Fit}, {"Hide", P::TextShowType::Hide}});
        // RefreshLabel looks at this only for Fit, where it picks the axis along which the label
        // follows the fill.
        f.Read("dir", b.dir, {{"Horizon", P::DirType::Horizon}, {"Vertical", P::DirType::Vertical}});
        // A pattern whose first "{0}" is replaced by the value text: "HP {0}" at 75 percent shows
        // "HP 75%". A pattern without the marker is shown unchanged.
        f.Read("showText", b.showText);
        // A maximum of 0 counts as full progress, so a bar whose max stays 0 shows full and runs
        // OnFinish when refreshed.
        f.Read("max", b.max);
        f.Read("val", b.val);
        // Both offsets are added to the label's position in Fit mode only; Fixed ignores them.
        f.Read("offsetX", b.offsetX);
        f.Read("offsetY", b.offsetY);
    });
    ComponentRegistry::Register<CgUICutDown>("CgUICutDown", [](CgUICutDown& c, TemplateFields& f) {
        using C = CgUICutDown;
        f.Read("warningType", c.warningType,
               {{"None", C::WarningType::None}, {"Shining", C::WarningType::Shining}, {"Red", C::WarningType::Red}});
        f.Read("formatTime", c.formatTime,
               {{"MMSS", C::FormatTime::MMSS}, {"HHMMSS", C::FormatTime::HHMMSS},
                {"DDHHMMSS", C::FormatTime::DDHHMMSS}});
        f.Read("cutDownTimeType", c.cutDownTimeType,
               {{"Clock", C::CutDownTimeType::Clock}, {"RealTime", C::CutDownTimeType::RealTime}});
        f.Read("DayString", c.DayString);
        f.Read("warningSecond", c.warningSecond);
        f.ReadRef("txt", c.txt);
        f.Read("AllTime", c.AllTime);
    });
    ComponentRegistry::Register<CgUITimeBar>("CgUITimeBar", [](CgUITimeBar& t, TemplateFields& f) {
        f.Read("barShowType", t.barShowType,
               {{"FullToEmpty", CgUITimeBar::BarShowType::FullToEmpty},
                {"EmptyToFull", CgUITimeBar::BarShowType::EmptyToFull}});
        f.ReadRef("bar", t.bar);
        f.ReadRef("cutDown", t.cutDown);
    });
    ComponentRegistry::Register<CgStarReviewItem>("CgStarReviewItem", [](CgStarReviewItem& s, TemplateFields& f) {
        // Each of these three links is tested before use, so a star may lack a filled object, an
        // empty object or a tween.
        f.ReadRef("active", s.active);
        f.ReadRef("unActive", s.unActive);
        f.ReadRef("ts", s.ts);
        // Decides what an unfilled star looks like: showUnActive displays the empty object,
        // unShowUnActive hides it as well.
        f.Read("unShowType", s.unShowType,
               {{"showUnActive", CgStarReviewItem::UnShowType::showUnActive},
                {"unShowUnActive", CgStarReviewItem::UnShowType::unShowUnActive}});
    });
    ComponentRegistry::Register<CgStarReviewType1>("CgStarReviewType1", [](CgStarReviewType1& s, TemplateFields& f) {
        using S = CgStarReviewType1::SortType;
        // Optional, since Init creates a "starParent" child when this is unset. A parent given
        // here has its children cleared by Init, so it should hold nothing but stars.
        f.ReadRef("starParent", s.starParent);
        // Required: Init returns at once without it and no stars are made. Init also hides this
        // object and uses it only as the source for clones.
        f.ReadRef("starSource", s.starSource);
        f.Read("allCount", s.allCount);
        f.Read("curCount", s.curCount);
        // Line places the stars from 0 in one direction, and LineCenter spreads them around the
        // middle; StarX does the sum with XOffset as the spacing.
        f.Read("sortType", s.sortType,
               {{"Line", S::Line}, {"LineCenter", S::LineCenter}, {"Berzier", S::Berzier},
                {"BerzierCenter", S::BerzierCenter}});
        f.Read("berzierYOffset", s.berzierYOffset);
        f.Read("XOffset", s.XOffset);
    });
}

void RegisterFeedback() {
    ComponentRegistry::Register<CgUIFlashComponent>("CgUIFlashComponent", [](CgUIFlashComponent& c, TemplateFields& f) {
        f.ReadRef("widget", c.widget);
        f.Read("flashTime", c.flashTime);
        f.Read("onesPerFrames", c.onesPerFrames);
        f.Read("oneFramePerSeconds", c.oneFramePerSeconds);
        f.Read("defaultRed", c.defaultRed);
        f.Read("isLoop", c.isLoop);
    });
    ComponentRegistry::Register<CgUILightComponent>("CgUILightComponent", [](CgUILightComponent& c, TemplateFields& f) {
        f.Read("color", c.color);
        f.ReadRef("widget", c.widget);
    });
    // BindSe already has the binder's signature, so it is passed directly without a lambda.
    ComponentRegistry::Register<CgUISeComponent>("CgUISeComponent", BindSe);
    ComponentRegistry::Register<CgUISeCustomComponent>(
        "CgUISeCustomComponent", [](CgUISeCustomComponent& c, TemplateFields& f) {
            // Reads the inherited fields first through the base reference; the lines after it add
            // the ones that exist only in the custom kind.
            BindSe(c, f);
            f.Read("assetType", c.assetType,
                   {{"AssetId", CgUISeCustomComponent::SeAssetType::AssetId},
                    {"AudioAssetObject", CgUISeCustomComponent::SeAssetType::AudioAssetObject}});
            f.Read("SeId", c.SeId);
        });
    ComponentRegistry::Register<CgUIScrollArrow>("CgUIScrollArrow", [](CgUIScrollArrow& c, TemplateFields& f) {
        using S = CgUIScrollArrow::Side;
        f.ReadRef("scrollView", c.scrollView);
        f.Read("side", c.side, {{"Left", S::Left}, {"Right", S::Right}, {"Up", S::Up}, {"Down", S::Down}});
        f.Read("slack", c.slack);
    });
    // Registered without a binder, so no template fields are read for it; the name alone lets a
    // template use the component.
    ComponentRegistry::Register<CgAnimationOnFinishReset>("CgAnimationOnFinishReset");
    ComponentRegistry::Register<CgUILanguageText>("CgUILanguageText", [](CgUILanguageText& c, TemplateFields& f) {
        f.Read("key", c.key);
        f.Read("language", c.language);
    });
    ComponentRegistry::Register<CgUIDepthComponent>("CgUIDepthComponent", [](CgUIDepthComponent& c, TemplateFields& f) {
        f.Read("defaultDepth", c.defaultDepth);
        f.Read("startDepth", c.startDepth);
        f.ReadRef("parent", c.parent);
    });
    ComponentRegistry::Register<VelkUIElement>("VelkUIElement", [](VelkUIElement& c, TemplateFields& f) {
        f.Read("ComponentClassName", c.ComponentClassName);
        f.Read("ComponentName", c.ComponentName);
    });
}

}  // namespace

void UIComponentTypes::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work begins, so a nested call made during registration returns at once
    // instead of registering everything twice.
    done = true;
    // Other loaders may have called this already, which is fine because it tolerates repeated
    // calls.
    UITypes::Register();
    RegisterLists();
    RegisterBars();
    RegisterFeedback();
    RegisterDragTypes();
    RegisterReportTypes();
}
