/*
 * Keeps a bar chart's records, bars and reference lines in step. SetData copies the records and
 * Refresh hands them to the list view; each bar takes its record in displayData and calls back
 * into the chart for the label mode and the other-data event. ResetSize pushes the sizes and the
 * maximum into the records and bars already held. Whatever uses the list view runs init first,
 * because the list view is created there.
 */
#include "ui/components/report/CgReportView.h"

#include "ui/components/list/CgListView.h"
#include "ui/widget/UtilsWidget.h"
#include "ui/window/Window.h"

void ReportViewItem::displayData(const std::any& _data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // value leaves the bar as it was.
    const ReportData* record = std::any_cast<ReportData>(&_data);
    if (!record) return;
    report = *record;
    SetText(title.Get(), report.title);
    if (CgReportView* chart = view_.Get()) {
        chart->ApplyShowValue(*this);
        chart->OnItemShowOtherEvent(this, report.otherData);
    }
    OnOtherDataEvent(this, report.otherData);
    // Comes after ApplyShowValue, so the new val and max meet a bar whose label mode is already
    // set.
    if (CgProssBar* b = bar.Get()) b->Refresh(report.val, report.max);
}

void ReportViewItem::ShowValue(bool flag) {
    if (CgProssBar* b = bar.Get()) {
        b->textShowType = flag ? CgProssBar::TextShowType::Fit : CgProssBar::TextShowType::Hide;
        b->RefreshLabel(b->progress());
    }
}

void ReportViewItem::SetLenght(int len, bool needRefresh) {
    if (CgProssBar* b = bar.Get()) b->ResetHeight(len, needRefresh);
    UtilsWidget::SetHeight(widget.Get(), len);
}

void ReportViewReferenceLine::Refresh() {
    if (toolkit::Label* label = txt.Get()) label->SetText(std::to_string(value));
    if (CgReportView* chart = view.Get()) transform().SetLocalPosition(chart->GetReferencePos(static_cast<float>(value)));
}

CgReportView::CgReportView() = default;
CgReportView::~CgReportView() = default;

bool CgReportView::DoInit() {
    init();
    return true;
}

void CgReportView::init() {
    if (isInit) return;
    isInit = true;
    listView = std::make_unique<CgListView>();
    listView->setDisplay(listObj.Get());
    // The click handler keeps a handle and checks it and the index at click time, since the chart
    // may be gone or datas replaced by then.
    engine::Handle<CgReportView> self(this);
    listView->ClickItemEvent = [self](int index) {
        CgReportView* chart = self.Get();
        if (!chart || index < 0 || index >= static_cast<int>(chart->datas.size())) return;
        chart->OnClickReportItem(chart->datas[static_cast<std::size_t>(index)]);
    };
    for (ReportViewReferenceLine* l : ReferenceLines()) l->view = this;
    // The source line may be inactive and so absent from ReferenceLines; it gets its link
    // separately.
    if (referenceLineSource) referenceLineSource->view = this;
}

void CgReportView::initWindow(Window* win) {
    init();
    if (!win) return;
    window = win;
    listView->setParent(win, true);
}

void CgReportView::setShowValueType(ShowValueType type) {
    if (type == _showValueType) return;
    _showValueType = type;
    Refresh();
}

void CgReportView::SetData(const std::vector<ReportData>* _datas) {
    if (!_datas) return;
    datas = *_datas;
    Refresh();
}

void CgReportView::Refresh() {
    init();
    // Bars know their chart before they show their first record.
    if (ReportViewItem* source = item.Get()) source->view_ = this;
    listView->SetData(datas);
    // Bars that did not take over the template's link have no label mode or event from this chart
    // yet, so they are linked and refreshed again.
    for (ReportViewItem* bar : listView->GetItems<ReportViewItem>()) {
        if (bar->view_.Get() != this) {
            bar->view_ = this;
            bar->Refresh();
        }
    }
    for (ReportViewReferenceLine* l : ReferenceLines()) {
        if (!l->view) l->view = this;
        l->Refresh();
    }
}

void CgReportView::ResetSize() {
    init();
    UtilsWidget::SetWidth(bottomLine.Get(), width);
    UtilsWidget::SetHeight(leftLine.Get(), height);
    UtilsWidget::SetSize(bg.Get(), width, height);
    if (grid) grid->cellWidth = static_cast<float>(itemSpace);
    if (referenceLineSource && referenceLineSource->widget) UtilsWidget::SetWidth(referenceLineSource->widget.Get(), width);
    for (ReportViewReferenceLine* l : ReferenceLines()) {
        if (l->widget) UtilsWidget::SetWidth(l->widget.Get(), width);
        if (!l->view) l->view = this;
        l->Refresh();
    }
    // Puts all bars on one scale and must precede the copying into the bars below. SetData alone
    // draws with the max the records came with.
    for (ReportData& d : datas) d.max = max;
    // Every bar the list holds, also while the chart's page is hidden: the
    // page is often shown only after the chart was filled.
    for (ReportViewItem* bar : listView->GetItems<ReportViewItem>()) {
        const int index = listView->getIndex(&bar->gameObject());
        if (index >= 0 && index < static_cast<int>(datas.size())) bar->Data = datas[static_cast<std::size_t>(index)];
        // Passes false because displayData refreshes the bar right afterwards.
        bar->SetLenght(height, false);
        bar->displayData(bar->Data);
    }
    if (grid) grid->Reposition();
}

void CgReportView::ShowBg(bool flag) { SetActive(bg.Get(), flag); }
void CgReportView::ShowBackLine(bool flag) { SetActive(line.Get(), flag); }
void CgReportView::ShowReferenceLine(bool flag) { SetActive(referenceLines.Get(), flag); }

glm::vec3 CgReportView::GetReferencePos(float value) const {
    // With max 100 and height 200, a value of 25 gives y = 50. A zero max gives the origin instead
    // of a division by zero.
    if (max == 0) return glm::vec3(0);
    return glm::vec3(0, value / max * static_cast<float>(height), 0);
}

std::vector<ReportViewReferenceLine*> CgReportView::ReferenceLines() const {
    std::vector<ReportViewReferenceLine*> out;
    if (!engine::IsLive(DisplayObject)) return out;
    // Inactive lines are left out, so the chart does not place a line switched on later until
    // Refresh or ResetSize runs again.
    for (ReportViewReferenceLine* l : DisplayObject->GetComponentsInChildren<ReportViewReferenceLine>())
        if (l->gameObject().activeInHierarchy()) out.push_back(l);
    return out;
}

void CgReportView::ApplyShowValue(ReportViewItem& bar) { bar.ShowValue(_showValueType == ShowValueType::Show); }
