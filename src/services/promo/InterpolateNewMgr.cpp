/*
 * Init shows a local list through Show and then hands over to loadNetTable, whose web callback
 * parses and keeps the answer, asks again, or gives up. Each way a load ends goes through Finish,
 * which swaps in the fetched list if there is one and then runs onInit. Show is the one place here
 * that fills appList, so sorting, filtering, source_ and the change callback stay in step whatever
 * the list's origin.
 */
#include "services/promo/InterpolateNewMgr.h"

#include <algorithm>

#include "assets/web/UtilsWebRequest.h"
#include "engine/Log.h"
#include "services/promo/PromoCache.h"

const char* InterpolateNewMgr::PlatformName(AndroidPlatform platform) {
    switch (platform) {
        case AndroidPlatform::Google: return "Google";
        case AndroidPlatform::HuaWei: return "HuaWei";
        case AndroidPlatform::Vivo: return "Vivo";
        case AndroidPlatform::TapTap: return "TapTap";
        case AndroidPlatform::C360: return "C360";
        case AndroidPlatform::XiaoMi: return "XiaoMi";
        case AndroidPlatform::SamSung: return "SamSung";
        case AndroidPlatform::MeiZu: return "MeiZu";
    }
    return "Google";
}

// The parts are simply joined, so `server` has to end in "/" already.
std::string InterpolateNewMgr::ListUrl(const std::string& server, AndroidPlatform platform) {
    return server + "table/Android/" + PlatformName(platform) + "/InterpolateNew.txt";
}

std::vector<InterpolateNew> InterpolateNewMgr::SortAndFilter(std::vector<InterpolateNew> list, int appId) {
    // The list comes in by value, so the caller's own copy keeps its order and its filtered
    // entries. Weights 5, 1, 5 come out as 1 followed by the two 5s as they stood.
    std::stable_sort(list.begin(), list.end(),
                     [](const InterpolateNew& a, const InterpolateNew& b) { return a.weight < b.weight; });
    std::erase_if(list, [appId](const InterpolateNew& e) { return e.filterApp.Contains(appId); });
    return list;
}

void InterpolateNewMgr::Init(int _appId, std::function<void()> _onInit, const std::string& _serverUrl,
                             AndroidPlatform _platformAndroid) {
    appId = _appId;
    onInit = std::move(_onInit);
    serverUrl = _serverUrl;
    platformAndroid = _platformAndroid;
    // Changed before the new fetch starts, so a callback still pending from an earlier Init sees a
    // different number and returns.
    ++generation_;
    fetches_ = 0;
    source_ = Source::None;
    // Offline first: what was shown last time, until the server answers.
    std::string why;
    if (auto kept = PromoCache::ForThisRun().ListText()) {
        if (auto parsed = InterpolateNewList::Parse(*kept, &why)) Show(*parsed, Source::Kept);
        else engine::Log::Warning("recommended apps: the kept list is dropped: " + why);
    }
    // source_ was reset above, so None here means that no kept text was found or that it did not
    // parse.
    if (source_ == Source::None) Show(InterpolateNewList::Packed(), Source::Packed);
    loadNetTable(serverUrl);
}

std::vector<InterpolateNew> InterpolateNewMgr::GetAppList(PosType _pos) const {
    std::vector<InterpolateNew> result;
    for (const InterpolateNew& e : appList)
        if (e.pos.Contains(static_cast<int>(_pos))) result.push_back(e);
    return result;
}

void InterpolateNewMgr::loadNetTable(const std::string& resServer, bool isAutoCall) {
    // A direct call starts the count at 0 and each retry adds one. With maxLoadTimes at 5 the
    // retries run as 1 to 5, and the sixth failure ends the load.
    curLoadTimes = isAutoCall ? curLoadTimes + 1 : 0;
    if (resServer.empty()) {
        // No server configured: the kept or packed list is all there is.
        Finish(nullptr);
        return;
    }
    loading_ = true;
    ++fetches_;
    const int generation = generation_;
    UtilsWebRequest::Get(
        ListUrl(resServer, platformAndroid),
        [this, generation, resServer](bool success, const std::string& error,
                                      std::shared_ptr<const engine::WebResponse> response) {
            if (generation != generation_) return;
            if (success && response) {
                const std::string text = response->Text();
                std::string why;
                if (auto parsed = InterpolateNewList::Parse(text, &why)) {
                    // Stored after parsing, so a refused text does not replace the last good copy.
                    // This also comes before Show tells the listeners, because StoreList drops the
                    // old icons when the text has changed.
                    PromoCache::ForThisRun().StoreList(text);
                    ilist = std::move(*parsed);
                    Finish(&ilist);
                    return;
                }
                // A broken answer is not retried: the server said what it has.
                engine::Log::Warning("recommended apps: the server's list is refused: " + why);
                Finish(nullptr);
                return;
            }
            if (curLoadTimes < maxLoadTimes) {
                loadNetTable(resServer, true);
                return;
            }
            engine::Log::Warning("recommended apps: the list could not be fetched (" + error + "); " +
                                 std::to_string(fetches_) + " tries");
            Finish(nullptr);
        },
        [timeout = fetchTimeoutSeconds](engine::WebRequestOptions& options) {
            options.timeoutSeconds = timeout;
            options.maxBytes = InterpolateNewList::kMaxTextBytes;
        });
}

void InterpolateNewMgr::Finish(const InterpolateNewList* fetched) {
    loading_ = false;
    // Without a fresh list the kept or packed one shown since Init stays.
    if (fetched) Show(*fetched, Source::Server);
    if (onInit) onInit();
}

void InterpolateNewMgr::Show(const InterpolateNewList& list, Source source) {
    // Set together with source_ before the callback, so that listeners read the new state.
    appList = SortAndFilter(list.list, appId);
    source_ = source;
    OnListChanged.Invoke();
}
