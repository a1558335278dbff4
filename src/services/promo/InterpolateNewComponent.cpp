#include "services/promo/InterpolateNewComponent.h"

#include <cstdio>

#include "assets/web/UtilsWebRequest.h"
#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "services/ServiceSettings.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/promo/PromoCache.h"
#include "toolkit/Label.h"
#include "toolkit/Texture.h"
#include "toolkit/Widget.h"

namespace {

using Platform = InterpolateNewMgr::AndroidPlatform;

std::string SetupText(const char* key, const char* fallback) { return ServiceSettings::Text(key, fallback); }

std::string UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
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
    return e && e->host().OpenURL(url);
}

void InterpolateNewComponent::RateToShop(const std::string& appLink_android) {
    const Platform platform = InterpolateNewMgr::inst().platformAndroid;
    if (platform == Platform::Google) {
        OpenWebPage(appLink_android);
    } else if (const char* market = StorePackage(platform)) {
        RateToOther(appLink_android, market);
    } else if (platform == Platform::SamSung) {
        RateToSamsung(appLink_android);
    } else if (platform == Platform::TapTap) {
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
    std::snprintf(link, sizeof link, TAPTAP_MARKET_URL, SetupText("taptap_host", "taptap.com").c_str(),
                  UrlEncode(id).c_str());
    RateToOtherURL(link);
}

bool InterpolateNewComponent::IsAcceptableJpeg(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    // Walk the markers to the first frame header (SOF0..SOF15 but DHT, JPG, DAC).
    std::size_t i = 2;
    while (i + 9 < bytes.size()) {
        if (bytes[i] != 0xFF) return false;
        const std::uint8_t marker = bytes[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const std::size_t length = (static_cast<std::size_t>(bytes[i + 2]) << 8) | bytes[i + 3];
        if (length < 2) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const int h = (bytes[i + 5] << 8) | bytes[i + 6];
            const int w = (bytes[i + 7] << 8) | bytes[i + 8];
            return w > 0 && h > 0 && w <= kMaxIconSide && h <= kMaxIconSide;
        }
        i += 2 + length;
    }
    return false;
}

void InterpolateNewComponent::SetData(const std::optional<InterpolateNew>& _data) {
    if (pos != 0 && _data && !_data->pos.Contains(pos)) {
        SetActive(DisplayObject, false);
        return;
    }
    if (!isInit) {
        isInit = true;
        SetOnClick(btnInstall.Get(), Callback<>([this] { OnClickInstall(); }), 0.5f);
        if (toolkit::Texture* icon = rawImg.Get()) {
            width = icon->width();
            height = icon->height();
        }
    }
    data = _data;
    ++shownSerial_;
    if (!data) return;
    SetActive(state1.Get(), data->state == static_cast<int>(InterpolateNewMgr::State::New));
    SetActive(state2.Get(), data->state == static_cast<int>(InterpolateNewMgr::State::Hot));
    SetActive(adIcon.Get(), data->adIcon == 1);
    OnLanguageChange(DisplayObject);
    if (auto kept = PromoCache::ForThisRun().Icon(data->id)) ShowIcon(*kept, false);
    else FetchIcon(data->id);
}

void InterpolateNewComponent::OnLanguageChange(engine::GameObject*) {
    if (!data) return;
    SetText(title.Get(), GetTitleTxtNoLanguage ? GetTitleTxtNoLanguage(*data) : data->cn);
}

void InterpolateNewComponent::FetchIcon(int id) {
    const std::string server = InterpolateNewMgr::inst().serverUrl;
    if (server.empty()) return;
    const int serial = shownSerial_;
    engine::Handle<InterpolateNewComponent> self(this);
    UtilsWebRequest::Get(
        server + "InterpolateIcon/" + std::to_string(id) + ".jpg",
        [self, serial, id](bool success, const std::string& error, std::shared_ptr<const engine::WebResponse> response) {
            InterpolateNewComponent* me = self.Get();
            if (!me || serial != me->shownSerial_) return;
            if (!success || !response) {
                engine::Log::Warning("recommended apps: icon " + std::to_string(id) + " not fetched: " + error);
                return;
            }
            me->ShowIcon(response->body, true);
        },
        [](engine::WebRequestOptions& options) { options.maxBytes = 2u << 20; });
}

void InterpolateNewComponent::ShowIcon(const std::vector<std::uint8_t>& bytes, bool fromServer) {
    if (!data) return;
    if (!IsAcceptableJpeg(bytes)) {
        engine::Log::Warning("recommended apps: icon " + std::to_string(data->id) + " is not a JPEG picture");
        return;
    }
    auto texture = engine::Texture::FromBytes(bytes);
    if (!texture) return;
    if (fromServer) PromoCache::ForThisRun().StoreIcon(data->id, bytes);
    SetTexture(rawImg.Get(), texture);
    if (OnLoadedImg) OnLoadedImg();
}

void InterpolateNewComponent::OnClickInstall() {
    if (!data) return;
    if (ClickCustomAction) {
        ClickCustomAction(data->web_and);
        return;
    }
    const bool google = InterpolateNewMgr::inst().platformAndroid == Platform::Google;
    RateToShop(google ? data->web_and : data->andID);
}
