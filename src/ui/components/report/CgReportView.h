#pragma once
// A vertical bar chart: one bar per record, laid out by a list view, each
// filled to val / max of `height`, with optional reference lines at fixed
// values and a value label on each bar.
//
//   report->max = 12;
//   report->SetData(&records);   // the chart keeps a copy
//   report->ResetSize();
//
// The template gives the list (scroll view, grid and a ReportViewItem
// "Item"), the background, the axes and the reference lines.
#include <any>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Widget.h"
#include "ui/base/CgNewUIMono.h"
#include "ui/components/bars/CgProssBar.h"
#include "ui/components/list/CgListItem.h"
#include "ui/components/report/ReportData.h"
#include "util/Callback.h"

class CgListView;
class CgReportView;
class Window;

// One bar. Shows a ReportData bound to it; any other value is ignored.
class ReportViewItem : public CgListItem {
public:
    Callback<ReportViewItem*, const std::any&> OnOtherDataEvent;
    engine::Handle<toolkit::Label> title;
    engine::Handle<CgProssBar> bar;
    engine::Handle<toolkit::Widget> widget;
    ReportData report;

    void displayData(const std::any& _data) override;
    // The value label follows the bar's end, or is empty.
    void ShowValue(bool flag);
    void SetLenght(int len, bool needRefresh = true);

private:
    friend class CgReportView;
    engine::Handle<CgReportView> view_;
};

// A horizontal line at a chart value, stretched to the chart's width.
class ReportViewReferenceLine : public engine::Component {
public:
    engine::Handle<toolkit::Label> txt;
    engine::Handle<toolkit::Widget> widget;
    int value = 0;
    engine::Handle<CgReportView> view;

    void Refresh();
};

class CgReportView : public CgNewUIMono {
public:
    enum class ShowValueType { Show = 0, Hide = 1 };

    CgReportView();
    ~CgReportView() override;

    Callback<const ReportData&> OnClickReportItem;
    Callback<ReportViewItem*, const std::any&> OnItemShowOtherEvent;
    std::unique_ptr<CgListView> listView;
    engine::Handle<engine::GameObject> listObj;
    engine::Handle<ReportViewItem> item;
    engine::Handle<toolkit::Widget> bg;
    engine::Handle<engine::GameObject> line;
    engine::Handle<toolkit::Widget> leftLine;
    engine::Handle<toolkit::Widget> bottomLine;
    engine::Handle<engine::GameObject> referenceLines;
    engine::Handle<ReportViewReferenceLine> referenceLineSource;
    engine::Handle<toolkit::Grid> grid;
    std::vector<ReportData> datas;
    engine::Handle<Window> window;
    float max = 100;
    int height = 200;
    int width = 500;
    int itemSpace = 50;

    ShowValueType showValueType() const { return _showValueType; }
    void setShowValueType(ShowValueType type);

    // Copies the records and refreshes; nothing for no records (the bars
    // shown before stay).
    void SetData(const std::vector<ReportData>* _datas);
    void SetData(const std::vector<ReportData>& _datas) { SetData(&_datas); }
    // Applies the sizes and the maximum and redraws every bar.
    void ResetSize();
    void ShowBg(bool flag);
    void ShowBackLine(bool flag);
    void ShowReferenceLine(bool flag);
    void initWindow(Window* win);
    glm::vec3 GetReferencePos(float value) const;
    // The reference lines among the chart's active descendants.
    std::vector<ReportViewReferenceLine*> ReferenceLines() const;

    bool DoInit() override;

private:
    void init();
    void Refresh();
    void ApplyShowValue(ReportViewItem& bar);
    friend class ReportViewItem;

    ShowValueType _showValueType = ShowValueType::Show;
    bool isInit = false;
};
