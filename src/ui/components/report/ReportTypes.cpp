/*
 * Ties three component type names to functions that fill a component's fields from an object
 * template, with ReadRef for handles and Read for plain numbers.
 */
#include "ui/components/report/ReportTypes.h"

#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/components/report/CgReportView.h"

void RegisterReportTypes() {
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;
    // The last argument names CgListItem, the C++ base of ReportViewItem; this reader covers only
    // the fields the derived class adds.
    ComponentRegistry::Register<ReportViewItem>(
        "ReportViewItem",
        [](ReportViewItem& i, TemplateFields& f) {
            f.ReadRef("title", i.title);
            f.ReadRef("bar", i.bar);
            f.ReadRef("widget", i.widget);
        },
        "CgListItem");
    // The view handle is not read from the template: the chart sets it in init, or later in
    // Refresh or ResetSize when it is still empty.
    ComponentRegistry::Register<ReportViewReferenceLine>(
        "ReportViewReferenceLine", [](ReportViewReferenceLine& l, TemplateFields& f) {
            f.ReadRef("txt", l.txt);
            f.ReadRef("widget", l.widget);
            f.Read("value", l.value);
        });
    ComponentRegistry::Register<CgReportView>("CgReportView", [](CgReportView& v, TemplateFields& f) {
        f.ReadRef("listObj", v.listObj);
        f.ReadRef("item", v.item);
        f.ReadRef("bg", v.bg);
        f.ReadRef("line", v.line);
        f.ReadRef("leftLine", v.leftLine);
        f.ReadRef("bottomLine", v.bottomLine);
        f.ReadRef("referenceLines", v.referenceLines);
        f.ReadRef("referenceLineSource", v.referenceLineSource);
        f.ReadRef("grid", v.grid);
        f.Read("max", v.max);
        f.Read("height", v.height);
        f.Read("width", v.width);
        f.Read("itemSpace", v.itemSpace);
    });
}
