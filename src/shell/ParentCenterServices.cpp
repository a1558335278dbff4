/*
 * Passes the shell's calls on to the parent center's singletons: counting goes to
 * ParentCenterManager, the rest to ParentCenterWrap.
 */
#include "shell/ParentCenterServices.h"

#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterWrap.h"
#include "shell/PlatformTool.h"

void ParentCenterServices::SaveParentCenter() { ParentCenterWrap::inst().Save(); }

void ParentCenterServices::InitParentCenter(StatisticsBuilder builder) {
    ParentCenterWrap& wrap = ParentCenterWrap::inst();
    // Stored first, so that the builder is in place when Init runs.
    wrap.InitStatisticsEvent = std::move(builder);
    wrap.Init();
}

void ParentCenterServices::AddOneToStatistics(int gameType) {
    // Called whatever the type is; only a type in range with a registered opener goes on to
    // GameLaunching.
    ParentCenterManager::inst().AddOneToStatistics(gameType);
    // The launcher shows the game's window right after counting it.
    if (gameType >= 0 && gameType < PlatformTool::kGameTypeCount &&
        PlatformTool::HasGame(static_cast<PlatformTool::GameType>(gameType)))
        ParentCenterWrap::inst().GameLaunching();
}

void ParentCenterServices::OpenParentGate() { ParentCenterWrap::inst().OpenGate(); }

void ParentCenterServices::OpenParentGate(std::function<void()> onPassed) {
    ParentCenterWrap::inst().OpenGate(std::move(onPassed));
}
