/*
 * Ties the parent center's template to typed handles that the window class derived from it works
 * with. FindComponent looks up each child by its path and must run before a handle is used;
 * ParentCenterWindow::init calls it first. The paths are plain text, so renaming or moving a child
 * in the template needs the same change here.
 */
#pragma once
// Children of the parent center's template "UI/Window/parentcenterwindow".
#include <array>

#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/PopupList.h"
#include "toolkit/Slider.h"
#include "toolkit/Texture.h"
#include "toolkit/Widget.h"
#include "ui/components/bars/CgProssBar.h"
#include "ui/components/report/CgReportView.h"
#include "ui/window/Window.h"

class ParentCenterWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/Window/parentcenterwindow";

    engine::Handle<toolkit::Widget> btn_Close;
    engine::Handle<engine::GameObject> go_listTabs;
    // In template order: settings, about, statistics, recommended apps. The tabs use another
    // order, which ParentCenterWindow::init sets up in contents.
    std::array<engine::Handle<engine::GameObject>, 4> go_contents;
    engine::Handle<CgProssBar> go_bar1;
    engine::Handle<toolkit::Slider> sl_bar1;
    engine::Handle<toolkit::Label> lab_bar1;
    engine::Handle<CgProssBar> go_bar2;
    engine::Handle<toolkit::Slider> sl_bar2;
    engine::Handle<engine::GameObject> go_popStart;
    engine::Handle<engine::GameObject> go_popEnd;
    engine::Handle<engine::GameObject> go_popVoice;
    engine::Handle<engine::GameObject> go_popText;
    engine::Handle<toolkit::Texture> tex_qrcode;
    engine::Handle<toolkit::Widget> btn_copy;
    engine::Handle<toolkit::Widget> btn_share;
    engine::Handle<toolkit::Widget> btn_star;
    // Both charts are filled by ShowStatistics: this one with the manager's statistics, weekReport
    // with the minutes played on each day.
    engine::Handle<CgReportView> report;
    engine::Handle<CgReportView> weekReport;
    engine::Handle<engine::GameObject> go_listInter;
    engine::Handle<toolkit::Label> lab_noApps;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void FindComponent() {
        BindChild(btn_Close, "btn_Close");
        BindChild(go_listTabs, "list_Tabs");
        // The array counts from 0 and the template from 1, so go_contents[2] is bound to
        // "contents/go_content3".
        for (int i = 0; i < 4; ++i) BindChild(go_contents[i], "contents/go_content" + std::to_string(i + 1));
        // The bar and the slider sit on the same object, so the same path is bound twice, once for
        // each component type. The second bar does likewise.
        BindChild(go_bar1, "contents/go_content1/Sprite/go_bar1");
        BindChild(sl_bar1, "contents/go_content1/Sprite/go_bar1");
        BindChild(lab_bar1, "contents/go_content1/Sprite/lab_bar1");
        BindChild(go_bar2, "contents/go_content1/Sprite (1)/go_bar2");
        BindChild(sl_bar2, "contents/go_content1/Sprite (1)/go_bar2");
        BindChild(go_popStart, "contents/go_content1/Sprite (2)/pop_start");
        BindChild(go_popEnd, "contents/go_content1/Sprite (2)/pop_end");
        BindChild(go_popVoice, "contents/go_content1/Sprite (3)/pop_voice");
        BindChild(go_popText, "contents/go_content1/Sprite (3)/pop_text");
        BindChild(tex_qrcode, "contents/go_content2/qrcode");
        BindChild(btn_copy, "contents/go_content2/qrcode/btn_copy");
        BindChild(btn_share, "contents/go_content2/Sprite (2)/btn_share");
        BindChild(btn_star, "contents/go_content2/Sprite (2)/btn_star");
        BindChild(report, "contents/go_content3/ReportView");
        BindChild(weekReport, "contents/go_content3/WeekView");
        BindChild(go_listInter, "contents/go_content4/listInter");
        BindChild(lab_noApps, "contents/go_content4/lab_noApps");
    }
};
