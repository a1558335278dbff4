#pragma once
// Registers the chart's component types for object templates.
void RegisterReportTypes();
