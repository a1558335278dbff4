/*
 * Stands in for the phone's system services using SDL, and keeps its own record of each request so
 * that it also works without a window. A URL passes through MapUrl, which either refuses it or
 * turns it into a web page address, before OpenURL logs, records and perhaps opens it. Clipboard
 * calls choose between SDL and the in-memory copy each time, since the video subsystem may come
 * and go.
 */
#include "engine/HostServices.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for bytes above 0x7F.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A URL has no spaces or control characters; one that does is refused, and
// logged with them made visible so the log stays one line.
bool HasUnsafeCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    return out;
}

// After "scheme://" a page URL names a host.
bool HasHost(std::string_view rest) { return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#'; }

}  // namespace

HostServices::HostServices(bool headless) : headless_(headless) {}

std::optional<std::string> HostServices::MapUrl(std::string_view url) {
    if (url.empty() || HasUnsafeCharacter(url)) return std::nullopt;
    const size_t colon = url.find("://");
    // Text without a scheme, such as "example" or "://example", is refused.
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    // Only the scheme is lowered for comparison; the rest keeps its case, as paths and queries may
    // depend on it.
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 3);

    if (scheme == "http" || scheme == "https") {
        if (!HasHost(rest)) return std::nullopt;
        return std::string(url);
    }
    if (scheme == "market") {
        constexpr std::string_view details = "details?";
        // Something must follow the question mark. The word "details?" stays in the rest, since
        // the web address needs it as well.
        if (!rest.starts_with(details) || rest.size() == details.size()) return std::nullopt;
        return "https://play.google.com/store/apps/" + std::string(rest);
    }
    if (scheme == "itms-apps" || scheme == "itms-appss" || scheme == "itms") {
        if (!HasHost(rest)) return std::nullopt;
        return "https://" + std::string(rest);
    }
    return std::nullopt;
}

bool HostServices::OpenURL(const std::string& url) {
    const std::optional<std::string> page = MapUrl(url);
    if (!page) {
        // A refused URL may hold line breaks, so it is cleaned for the log.
        Log::Warning("open url: refused \"" + Printable(url) + "\" (only http, https and store links open)");
        return false;
    }
    Log::Info("open url: " + *page);
    // Recorded before the attempt, so a page SDL fails to open is listed too.
    openedUrls_.push_back(*page);
    if (headless_ || recordUrlsOnly_) return true;
    // SDL starts the desktop's opener directly, with the URL as one argument.
    if (SDL_OpenURL(page->c_str()) != 0) {
        Log::Error("open url: cannot open " + *page + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool HostServices::UseSystemClipboard() const { return !headless_ && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void HostServices::SetClipboardText(const std::string& text) {
    // Kept even when the system clipboard is used, so there is text to return if video is shut
    // down later.
    clipboard_ = text;
    if (UseSystemClipboard() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("clipboard: system clipboard refused the text: ") + SDL_GetError());
    }
}

std::string HostServices::GetClipboardText() const {
    if (!UseSystemClipboard()) return clipboard_;
    char* text = SDL_GetClipboardText();
    // SDL may return null, which becomes an empty string. The buffer belongs to SDL's allocator,
    // so it is copied and then released with SDL_free.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void HostServices::Share(const std::string& text) {
    SetClipboardText(text);
    // Only the log line is cleaned; the clipboard gets the text unchanged.
    Log::Info("share: " + Printable(text));
}

void HostServices::SetScreenSleepTimeout(int timeout) {
    // Stored before the early return, so the value reads back even when headless.
    sleepTimeout_ = timeout;
    if (headless_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (timeout == NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void HostServices::RequestQuit(int exitCode) {
    if (quitRequested_) return;
    // Only notes the request; the process ends when whoever polls QuitRequested() acts on it.
    quitRequested_ = true;
    exitCode_ = exitCode;
}

}  // namespace engine
