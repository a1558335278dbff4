#pragma once
// One recommended app on a page: its title, its icon (kept copy first, then
// fetched from the server), its "new" / "hot" badges and "ad" mark, and an
// install button that opens the app's store page. The store openers are
// here too; on the desktop only http and https pages are ever opened, and
// the Android store intents are logged as not available.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "services/promo/InterpolateNew.h"
#include "ui/base/CgNewUIMono.h"

namespace toolkit {
class Label;
class Texture;
class Widget;
}  // namespace toolkit

class InterpolateNewComponent : public CgNewUIMono {
public:
    // scheme "taptap", path "/app"; the host is the "taptap_host" setting.
    static constexpr const char* TAPTAP_MARKET_URL = "taptap://%s/app?app_id=%s&source=outer|update";
    // Picks the title of an entry; none shows `cn`.
    static inline std::function<std::string(const InterpolateNew&)> GetTitleTxtNoLanguage;
    std::function<void(const std::string&)> ClickCustomAction;
    std::function<void()> OnLoadedImg;
    engine::Handle<toolkit::Label> title;
    engine::Handle<toolkit::Texture> rawImg;
    engine::Handle<engine::GameObject> state1;
    engine::Handle<engine::GameObject> state2;
    engine::Handle<engine::GameObject> adIcon;
    int pos = 0;
    engine::Handle<toolkit::Widget> btnInstall;
    std::optional<InterpolateNew> data;
    bool isInit = false;
    int width = 0;
    int height = 0;

    void SetData(const std::optional<InterpolateNew>& _data);
    // Redraws the title in the current text language.
    void OnLanguageChange(engine::GameObject* obj);

    // Store openers (the platform is the manager's).
    static void RateToShop(const std::string& appLink_android);
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
    static void RateToOtherURL(const std::string& url);
    static void RateToSamsung(const std::string& appPkg);
    static void RateToTapTap(const std::string& id);
    // Opens an http or https page in the desktop's browser; any other scheme
    // is refused with one log line. False when nothing was opened.
    static bool OpenWebPage(const std::string& url);

private:
    void OnClickInstall();
    // Answers for an entry that is no longer shown are dropped.
    int shownSerial_ = 0;
};
