/*
 * Shows one recommended app and leads a tap on it to a store page. SetData stores the app, sets
 * its badges and title and asks for its icon; OnClickInstall later works from that stored app.
 * RateToShop chooses the route by platform: web pages go through OpenWebPage, which checks the
 * scheme before the host opens anything, and the Android-only routes end in a log line.
 */
#include "services/promo/InterpolateNewComponent.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "services/ServiceSettings.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/promo/PromoIcons.h"
#include "toolkit/Label.h"
#include "toolkit/Texture.h"
#include "toolkit/Widget.h"

namespace {

using Platform = InterpolateNewMgr::AndroidPlatform;

std::string SetupText(const char* key, const char* fallback) { return ServiceSettings::Text(key, fallback); }

// Keeps letters, digits and "-", "_", ".", "~" and writes each other byte as a percent sign and
// two hex digits: "a b&c" becomes "a%20b%26c".
std::string UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: isalnum is undefined for most negative values, and the shift has
    // to give an index from 0 to 15. Byte 0xE6 gives "%E6".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsWebUrl(const std::string& url) {
    auto lower = [&](std::size_t n) {
        std::string head = url.substr(0, n);
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return head;
    };
    return lower(7) == "http://" || lower(8) == "https://";
}

// Null tells RateToShop that the platform has no package here, so it goes on to the Samsung and
// TapTap cases.
const char* StorePackage(Platform platform) {
    switch (platform) {
        case Platform::HuaWei: return "com.huawei.appmarket";
        case Platform::Vivo: return "com.bbk.appstore";
        case Platform::C360: return "com.qihoo.appstore";
        case Platform::XiaoMi: return "com.xiaomi.market";
        case Platform::MeiZu: return "com.meizu.mstore";
        default: return nullptr;
    }
}

}  // namespace

bool InterpolateNewComponent::OpenWebPage(const std::string& url) {
    if (!IsWebUrl(url)) {
        engine::Log::Warning("recommended apps: refused to open a link that is not an http or https page");
        return false;
    }
    engine::Engine* e = engine::Engine::Current();
    // False without a running engine; otherwise the host's own answer.
    return e && e->host().OpenURL(url);
}

// The argument's meaning depends on the platform: a full web address for Google, a store id for
// the others. A platform that matches no branch does nothing.
void InterpolateNewComponent::RateToShop(const std::string& appLink_android) {
    const Platform platform = InterpolateNewMgr::inst().platformAndroid;
    if (platform == Platform::Google) {
        OpenWebPage(appLink_android);
    } else if (const char* market = StorePackage(platform)) {
        RateToOther(appLink_android, market);
    } else if (platform == Platform::SamSung) {
        RateToSamsung(appLink_android);
    } else if (platform == Platform::TapTap) {
        // TapTap takes its id from the settings and leaves the argument unused.
        RateToTapTap(std::to_string(ServiceSettings::Int("taptap_id", 0)));
    }
}

void InterpolateNewComponent::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    engine::Log::Warning("store page of " + appPkg + " in " + marketPkg +
                         ": Android store intents are not available on this platform");
}

void InterpolateNewComponent::RateToOtherURL(const std::string& url) {
    engine::Log::Warning("store link " + url + ": Android view intents are not available on this platform");
}

void InterpolateNewComponent::RateToSamsung(const std::string& appPkg) {
    OpenWebPage(SetupText("samsung_store", "https://apps.samsung.com") + "/appquery/appDetail.as?appId=" +
                UrlEncode(appPkg));
}

void InterpolateNewComponent::RateToTapTap(const std::string& id) {
    char link[256];
    // The format has to take two strings, host first and id second. A link longer than 255
    // characters is cut to fit the buffer.
    std::snprintf(link, sizeof link, TAPTAP_MARKET_URL, SetupText("taptap_host", "taptap.com").c_str(),
                  UrlEncode(id).c_str());
    RateToOtherURL(link);
}

void InterpolateNewComponent::SetData(const std::optional<InterpolateNew>& _data) {
    // Position 0 accepts every app. At position 2 an app listed for 1 and 3 hides the view and
    // returns before the stored app or the serial changes.
    if (pos != 0 && _data && !_data->pos.Contains(pos)) {
        SetActive(DisplayObject, false);
        return;
    }
    // Done once per component: the click is wired a single time, and the picture's size is noted
    // before SetData requests the first icon.
    if (!isInit) {
        isInit = true;
        SetOnClick(btnInstall.Get(), Callback<>([this] { OnClickInstall(); }), 0.5f);
        if (toolkit::Texture* icon = rawImg.Get()) {
            width = icon->width();
            height = icon->height();
        }
    }
    data = _data;
    // Raised for an empty app too, so an icon still on its way for the previous one is dropped. If
    // call 1 asks for an icon and call 2 follows before it arrives, the answer carries serial 1,
    // differs from 2 and is ignored.
    ++shownSerial_;
    if (!data) return;
    SetActive(state1.Get(), data->state == static_cast<int>(InterpolateNewMgr::State::New));
    SetActive(state2.Get(), data->state == static_cast<int>(InterpolateNewMgr::State::Hot));
    SetActive(adIcon.Get(), data->adIcon == 1);
    // The title is set through the language handler, so both paths choose the text the same way.
    OnLanguageChange(DisplayObject);
    const int serial = shownSerial_;
    engine::Handle<InterpolateNewComponent> self(this);
    PromoIcons::Get(data->id, [self, serial](std::shared_ptr<engine::Texture> texture) {
        InterpolateNewComponent* me = self.Get();
        if (!me || serial != me->shownSerial_) return;
        me->SetTexture(me->rawImg.Get(), texture);
        if (me->OnLoadedImg) me->OnLoadedImg();
    });
}

void InterpolateNewComponent::OnLanguageChange(engine::GameObject*) {
    if (!data) return;
    // A title callback takes precedence; without one the cn text is used whatever the language.
    SetText(title.Get(), GetTitleTxtNoLanguage ? GetTitleTxtNoLanguage(*data) : data->cn);
}

void InterpolateNewComponent::OnClickInstall() {
    if (!data) return;
    // A custom action replaces the store page altogether and gets web_and on every platform.
    if (ClickCustomAction) {
        ClickCustomAction(data->web_and);
        return;
    }
    const bool google = InterpolateNewMgr::inst().platformAndroid == Platform::Google;
    RateToShop(google ? data->web_and : data->andID);
}
