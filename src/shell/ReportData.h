#pragma once
// PLACEHOLDER until the statistics chart's ReportData lands below the shell.
#include <any>
#include <string>

struct ReportData {
    std::string title;
    float val = 0;
    float max = 0;
    std::any otherData;
};
