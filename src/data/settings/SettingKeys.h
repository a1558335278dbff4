#pragma once
// Row keys of the numeric parameters in "Resources/table/paramSetting".
class SettingKeys {
public:
    static constexpr const char* GameTimeCP = "GameTimeCP";
    static constexpr const char* GameTimeEndless = "GameTimeEndless";
    static constexpr const char* PerHard = "PerHard";
    static constexpr const char* MenualMax = "MenualMax";
};
