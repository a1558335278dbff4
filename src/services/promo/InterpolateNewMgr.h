#pragma once
// The maker's other apps: fetched once per run from the cross-promotion
// server, retried at once up to five more times, sorted by weight and
// cleaned of the entries that must not appear in this app. Until a fetch
// succeeds the list is the copy kept from the last good fetch, or the copy
// packed with the app, so the page is never empty for want of a network.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "core/SingerObject.h"
#include "services/promo/InterpolateNew.h"
#include "util/CallbackList.h"

class InterpolateNewMgr : public SingerObject<InterpolateNewMgr> {
public:
    enum class State { None = 0, New = 1, Hot = 2 };
    enum class PosType { All = 0, Parent = 1, MainPage = 2 };
    enum class AndroidPlatform { Google = 0, HuaWei = 1, Vivo = 2, TapTap = 3, C360 = 4, XiaoMi = 5, SamSung = 6, MeiZu = 7 };
    // Where the shown list came from.
    enum class Source { None, Packed, Kept, Server };

    std::function<void()> onInit;
    std::string serverUrl;
    int maxLoadTimes = 5;
    int curLoadTimes = 0;
    int appId = 0;
    AndroidPlatform platformAndroid = AndroidPlatform::Google;
    std::vector<InterpolateNew> appList;
    InterpolateNewList ilist;
    // A fetch that takes longer fails (and is retried).
    double fetchTimeoutSeconds = 10;

    // Stores the four values, shows the kept (or packed) list at once and
    // starts fetching.
    void Init(int _appId, std::function<void()> _onInit, const std::string& _serverUrl,
              AndroidPlatform _platformAndroid = AndroidPlatform::Google);
    // The entries whose `pos` holds `_pos`, in list order.
    std::vector<InterpolateNew> GetAppList(PosType _pos) const;
    // One fetch of the list file from `resServer`; `isAutoCall` marks a retry.
    void loadNetTable(const std::string& resServer, bool isAutoCall = false);

    // "Google", "HuaWei", ...: the folder of the platform's list on the server.
    static const char* PlatformName(AndroidPlatform platform);
    // The list file's address on a server.
    static std::string ListUrl(const std::string& server, AndroidPlatform platform);
    // Sorted by weight, smallest first (equal weights keep their order), without
    // the entries whose `filterApp` holds `appId`.
    static std::vector<InterpolateNew> SortAndFilter(std::vector<InterpolateNew> list, int appId);

    Source source() const { return source_; }
    bool IsLoading() const { return loading_; }
    // Fetches made by the last Init (1 to 6).
    int Fetches() const { return fetches_; }
    // Raised whenever appList changes (the page redraws).
    CallbackList<> OnListChanged;

private:
    void Finish(const InterpolateNewList* fetched);
    void Show(const InterpolateNewList& list, Source source);

    Source source_ = Source::None;
    bool loading_ = false;
    int fetches_ = 0;
    // A newer Init makes the answers of older fetches stale.
    int generation_ = 0;
};
