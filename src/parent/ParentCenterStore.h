#pragma once
// The parent center's values in the preferences store, read once and then
// kept (every write goes to the store and the copy): the check reads them
// every 0.4 s. Each key is the product name followed by its stem, apart
// from the launch counts. A stored value that is not a number or out of
// range gives the default or the nearest valid value, with one log line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ParentCenterStore {
public:
    static constexpr const char* USE_TIME = "_parent_useTime";
    static constexpr const char* RELAX_TIME = "_parent_relaxTime";
    static constexpr const char* PRE_RELAX_TIME = "_parent_pre_relaxTime";
    static constexpr const char* PRE_RELAX_BOOT = "_parent_pre_relaxBoot";
    static constexpr const char* PRE_RELAX_BOOT_TIME = "_parent_pre_relaxBootTime";
    static constexpr const char* START_TIME = "_parent_startTime";
    static constexpr const char* END_TIME = "_parent_endTime";
    static constexpr const char* PLAY_DAYS = "_parent_playDays";
    static constexpr const char* STATISTICS = "ParentStatistics";

    static constexpr int kMaxUseTime = 45;     // play limit 60 minutes
    static constexpr int kMaxRelaxTime = 60;   // minutes
    static constexpr int kSleepOptions = 9;

    // The moment a rest began: the wall clock's whole seconds, and the boot
    // clock when it could be read.
    struct RestStart {
        std::int64_t wallSeconds = 0;  // 0: no rest pending
        std::string bootId;
        double bootSeconds = 0;
    };

    // The full key of a stem.
    static std::string Key(const char* stem);

    int UseTime();
    void SetUseTime(int value);
    int RelaxTime();
    void SetRelaxTime(int minutes);
    int StartIndex();
    void SetStartIndex(int index);
    int EndIndex();
    void SetEndIndex(int index);

    RestStart ReadRestStart();
    void WriteRestStart(const RestStart& start);
    void ClearRestStart();

    std::string StatisticsText();
    void WriteStatistics(const std::string& text);
    std::string PlayDaysText();
    void WritePlayDays(const std::string& text);

    // Forgets the copies (the next read goes to the store).
    void Forget();

private:
    std::optional<int> useTime_, relaxTime_, startIndex_, endIndex_;
};
