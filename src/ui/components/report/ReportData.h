#pragma once
// One bar of a statistics chart. The chart sets `max` to its own maximum
// before drawing; `otherData` is handed unchanged to the bar's display
// callback.
#include <any>
#include <string>

struct ReportData {
    std::string title;
    float val = 0;
    float max = 0;
    std::any otherData;
};
