#pragma once
// The parent center's part of the automation language, registered by the
// program at start:
//   expect-parent-status Gaming|Relax|Sleep
//   expect-rest-left MIN MAX       whole seconds of rest left, within [MIN, MAX]
//   dump: "parentCenter": {"status", "restLeft", "playSeconds", "gateLockLeft"}
// The gate's sum is read from its label in the dump, as a parent reads it.
namespace toolkit {
class AutomationSurface;
}

class ParentAutomation {
public:
    static void Register(toolkit::AutomationSurface& surface);
    static const char* StatusName(int status);
};
