/*
 * Exposes the parent center's state to the automation surface through two checking commands and
 * one dump field. Each handler fetches the manager when it is called, so it reports the state of
 * that moment. A check returns an empty text when it holds and a message when it does not.
 */
#include "parent/ParentAutomation.h"

#include <string>

#include "engine/Time.h"
#include "parent/ParentCenterManager.h"
#include "toolkit/Automation.h"

const char* ParentAutomation::StatusName(int status) {
    switch (status) {
        case 1: return "Relax";
        case 2: return "Sleep";
        // Any other number reads as Gaming, so a new status needs its own case here to be told
        // apart.
        default: return "Gaming";
    }
}

void ParentAutomation::Register(toolkit::AutomationSurface& surface) {
    using Args = toolkit::AutomationSurface::Args;
    surface.AddCommand("expect-parent-status", 1, 1, [](const Args& args) {
        const std::string now = StatusName(static_cast<int>(ParentCenterManager::inst().sta));
        return now == args[0] ? std::string{} : "the parent center is in " + now + ", expected " + args[0];
    });
    surface.AddCommand("expect-rest-left", 2, 2, [](const Args& args) -> std::string {
        int lo = 0, hi = 0;
        try {
            // stoi throws for text without a leading number and for values outside int, and both
            // end in the message below; "5s" is accepted as 5.
            lo = std::stoi(args[0]);
            hi = std::stoi(args[1]);
        } catch (const std::exception&) {
            return "expect-rest-left needs two whole numbers";
        }
        const int left = ParentCenterManager::inst().GetDownRelexSecond();
        // Both bounds are included: 30 seconds left passes for 30 to 40.
        if (left >= lo && left <= hi) return {};
        return std::to_string(left) + " s of rest are left, expected " + args[0] + " to " + args[1];
    });
    surface.AddDumpField("parentCenter", [] {
        ParentCenterManager& m = ParentCenterManager::inst();
        // playSeconds shows checkStatusTime only while Gaming and is 0 in the other states.
        return nlohmann::ordered_json{{"status", StatusName(static_cast<int>(m.sta))},
                                      {"restLeft", m.GetDownRelexSecond()},
                                      {"playSeconds", m.sta == ParentCenterManager::Status::Gaming ? m.checkStatusTime : 0},
                                      {"gateLockLeft", m.gate.LockSecondsLeft(engine::Time::unscaledTime())}};
    });
}
