#pragma once
// The chart record lives with the chart, below the shell.
#include "ui/components/report/ReportData.h"
