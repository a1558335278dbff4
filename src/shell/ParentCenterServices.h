#pragma once
// The shell's parent-center hooks served by the parent center; the other
// hooks keep the shell's (the ads and cross-promotion of the services layer). The program installs it at start:
//   ShellServices::Install(std::make_unique<ParentCenterServices>());
#include "shell/ShellServices.h"

class ParentCenterServices : public ShellServices {
public:
    void SaveParentCenter() override;
    void InitParentCenter(StatisticsBuilder builder) override;
    void AddOneToStatistics(int gameType) override;
    void OpenParentGate() override;
    void OpenParentGate(std::function<void()> onPassed) override;
};
