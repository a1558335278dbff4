// The bar chart: bars scaled to a common maximum, reference lines at their
// values, value labels shown or hidden, and clicks on a bar.
#include <gtest/gtest.h>

#include "assets/AssetManager.h"
#include "support/UITestKit.h"
#include "toolkit/Label.h"
#include "toolkit/ProgressBar.h"
#include "ui/components/UIComponentTypes.h"
#include "ui/components/list/CgListView.h"
#include "ui/components/report/CgReportView.h"
#include "ui/root/CgUIConfig.h"

namespace {

using uitest::UITest;

// Three reference lines at 50, 100 and 150; bars 60 apart.
constexpr const char* kChart = R"({"name": "chart", "components": [{"Panel": {"depth": 60}},
  {"CgReportView": {"listObj": {"ref": "listObj"}, "item": {"ref": "listObj/Grid/Item", "component": "ReportViewItem"},
    "bg": {"ref": "bg", "component": "Sprite"}, "leftLine": {"ref": "line/left", "component": "Sprite"},
    "bottomLine": {"ref": "line/bottom", "component": "Sprite"}, "line": {"ref": "line"},
    "referenceLines": {"ref": "refs"}, "grid": {"ref": "listObj/Grid", "component": "Grid"},
    "width": 400, "height": 200, "itemSpace": 60}}],
 "children": [
  {"name": "bg", "components": [{"Sprite": {"atlas": "Common", "sprite": "white", "width": 10, "height": 10}}]},
  {"name": "line", "children": [
    {"name": "left", "components": [{"Sprite": {"atlas": "Common", "sprite": "white", "width": 2, "height": 10}}]},
    {"name": "bottom", "components": [{"Sprite": {"atlas": "Common", "sprite": "white", "width": 10, "height": 2}}]}]},
  {"name": "refs", "children": [
    {"name": "r50", "components": [{"ReportViewReferenceLine": {"value": 50, "txt": {"ref": "refs/r50/txt", "component": "Label"}, "widget": {"ref": "refs/r50/w", "component": "Sprite"}}}],
     "children": [{"name": "txt", "components": [{"Label": {"text": ""}}]},
                  {"name": "w", "components": [{"Sprite": {"atlas": "Common", "sprite": "white", "width": 10, "height": 2}}]}]},
    {"name": "r100", "components": [{"ReportViewReferenceLine": {"value": 100, "txt": {"ref": "refs/r100/txt", "component": "Label"}}}],
     "children": [{"name": "txt", "components": [{"Label": {"text": ""}}]}]},
    {"name": "r150", "components": [{"ReportViewReferenceLine": {"value": 150}}]}]},
  {"name": "listObj", "children": [
    {"name": "Grid", "components": [{"Grid": {"cellWidth": 10, "cellHeight": 200, "maxPerLine": 0}}], "children": [
      {"name": "Item", "components": [{"Widget": {"width": 50, "height": 200}}, {"BoxCollider": {"size": [50, 200, 1]}},
         {"ReportViewItem": {"title": {"ref": "listObj/Grid/Item/title", "component": "Label"},
                             "bar": {"ref": "listObj/Grid/Item/bar", "component": "CgProssBar"},
                             "widget": {"ref": "listObj/Grid/Item"}}}],
       "children": [
         {"name": "title", "components": [{"Label": {"text": ""}}]},
         {"name": "bar", "components": [{"Widget": {"width": 30, "height": 200}},
            {"ProgressBar": {"foreground": {"ref": "listObj/Grid/Item/bar/fill", "component": "Sprite"}, "fillDirection": "BottomToTop"}},
            {"CgProssBar": {"bar": {"ref": "listObj/Grid/Item/bar", "component": "ProgressBar"}, "txt": {"ref": "listObj/Grid/Item/bar/value", "component": "Label"}, "form": "Value", "textShowType": "Fit", "dir": "Vertical"}}],
          "children": [{"name": "fill", "components": [{"Sprite": {"atlas": "Common", "sprite": "bar", "width": 30, "height": 200}}]},
                       {"name": "value", "components": [{"Label": {"text": ""}}]}]}]}]}]}]})";

// Each test loads its own chart from the template and drives it through Show, then reads the bars
// and lines back from the components.
class ReportViewTest : public UITest {
protected:
    // The component types are registered before the load because the template names them. The
    // asserts matter as well: after a fatal failure in SetUp gtest skips the test body, so the
    // tests can use the chart without checking it.
    void SetUp() override {
        uitest::InitUI();
        UIComponentTypes::Register();
        WriteResource("UI/Test/chart.tpl", kChart);
        engine::GameObject* go = AssetManager::LoadGameObject("UI/Test/chart");
        ASSERT_NE(go, nullptr);
        go->SetParent(CgUIConfig::AllUI(), false);
        chart = go->GetComponent<CgReportView>();
        ASSERT_NE(chart, nullptr);
    }
    // Asks the chart's list each time, so the result reflects the latest fill. Bars come in the
    // order of the records.
    std::vector<ReportViewItem*> Bars() { return chart->listView->GetItems<ReportViewItem>(); }
    // Titles are numbered from 0 ("game 0", "game 1"), so a bar or a click can be traced to its
    // record. The record's own maximum is not set here, as the chart supplies it.
    static std::vector<ReportData> Records(std::initializer_list<float> values) {
        std::vector<ReportData> out;
        int i = 0;
        for (float v : values) {
            ReportData r;
            r.title = "game " + std::to_string(i++);
            r.val = v;
            out.push_back(r);
        }
        return out;
    }
    // The maximum is a plain field and assigning it redraws nothing, so it goes first and the two
    // calls after it work with the new value.
    void Show(float max, const std::vector<ReportData>& records) {
        chart->max = max;
        chart->SetData(records);
        chart->ResetSize();
    }

    CgReportView* chart = nullptr;
};

TEST_F(ReportViewTest, BarsFillToTheirShareOfTheMaximumAndShowTheirTitleAndValue) {
    Show(4, Records({4, 1, 0, 9}));
    auto bars = Bars();
    ASSERT_EQ(bars.size(), 4u);
    // Value over maximum: 4/4 = 1, 1/4 = 0.25, 0/4 = 0, and 9/4 = 2.25 held at 1.
    const float expected[] = {1, 0.25f, 0, 1};  // above the maximum: full
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_FLOAT_EQ(bars[i]->bar->bar->value(), expected[i]) << i;
        EXPECT_EQ(bars[i]->title->text(), "game " + std::to_string(i));
        EXPECT_EQ(bars[i]->report.max, 4) << "the chart's maximum";
        EXPECT_EQ(bars[i]->widget->height(), 200) << "the bar's length is the chart's height";
    }
    // The label shows the raw value, not the filled share of 0.25.
    EXPECT_EQ(bars[1]->bar->txt->text(), "1");
    // The template gives the lines and the background a size of 10, so the 400 and 200 here come
    // from the chart's own width and height.
    EXPECT_EQ(chart->bottomLine->width(), 400);
    EXPECT_EQ(chart->leftLine->height(), 200);
    EXPECT_EQ(chart->bg->width(), 400);
    EXPECT_EQ(chart->bg->height(), 200);
    // The chart's item spacing replaces the cell width of 10 that the template gives the grid.
    EXPECT_EQ(chart->grid->cellWidth, 60);
}

TEST_F(ReportViewTest, ReferenceLinesSitAtTheirValueAndAZeroMaximumPutsThemAtTheBottom) {
    // A line's height is value / maximum * 200. With a maximum of 100 the line for 50 sits at 100
    // and the one for 150 at 300, beyond the chart's top, as lines are not held inside. A maximum
    // of 0 must not be divided by and gives 0.
    struct Case {
        float max;
        float y50, y100, y150;
    } cases[] = {{100, 100, 200, 300}, {200, 50, 100, 150}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        Show(c.max, Records({1, 2}));
        auto lines = chart->ReferenceLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_FLOAT_EQ(lines[0]->transform().localPosition().y, c.y50) << c.max;
        EXPECT_FLOAT_EQ(lines[1]->transform().localPosition().y, c.y100) << c.max;
        EXPECT_FLOAT_EQ(lines[2]->transform().localPosition().y, c.y150) << c.max << ": above the chart";
        // Only the first line has both a label and a widget in the template. The second has just a
        // label and the third neither, so the layout must also cope with absent parts.
        EXPECT_EQ(lines[0]->txt->text(), "50");
        EXPECT_EQ(lines[0]->widget->width(), 400) << "stretched to the chart";
    }
    // The bars are left from the last case, with a maximum of 0. They count as full while the
    // lines drop to the bottom, so the two treat zero in opposite ways.
    for (ReportViewItem* bar : Bars()) EXPECT_FLOAT_EQ(bar->bar->bar->value(), 1) << "a maximum of 0 counts as full";
}

TEST_F(ReportViewTest, NoRecordsKeepTheBarsAndTheSameValueTypeChangesNothing) {
    Show(2, Records({1, 2, 2}));
    // Null means no new records, so the three bars stay and later steps can still use them.
    chart->SetData(nullptr);
    EXPECT_EQ(Bars().size(), 3u);
    chart->setShowValueType(CgReportView::ShowValueType::Hide);
    for (ReportViewItem* bar : Bars()) EXPECT_EQ(bar->bar->txt->text(), "") << "hidden values";
    // A refresh would overwrite this text, so its survival shows that setting the same type again
    // does no work.
    Bars()[0]->bar->txt->SetText("marker");
    chart->setShowValueType(CgReportView::ShowValueType::Hide);
    EXPECT_EQ(Bars()[0]->bar->txt->text(), "marker") << "no refresh for the same value type";
    chart->setShowValueType(CgReportView::ShowValueType::Show);
    // The value returns without another SetData call, so the bars must keep their records while
    // values are hidden.
    EXPECT_EQ(Bars()[2]->bar->txt->text(), "2");
}

TEST_F(ReportViewTest, ClickingTheThirdBarReportsTheThirdRecord) {
    Show(3, Records({1, 2, 3}));
    // Gives the layout time to settle before the tap. The colliders are 50 wide and the bars 60
    // apart, so they don't overlap; at the template's cell width of 10 they would.
    RunFrames(2);
    std::vector<std::string> clicked;
    chart->OnClickReportItem = [&clicked](const ReportData& r) { clicked.push_back(r.title); };
    Tap(&Bars()[2]->gameObject());
    // The callback receives the record itself, and the third one is titled "game 2" because
    // numbering starts at 0. A single entry also shows that one tap reports once.
    EXPECT_EQ(clicked, std::vector<std::string>{"game 2"});
}

}  // namespace
