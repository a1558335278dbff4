/*
 * Runs each web request as a coroutine that sends it, waits for the answer and reports once to the
 * caller. Get, Post and PostEngine differ only in the Send function they build; Start checks the
 * preconditions and hands Run to the shared routine host. Run and the web client's callback meet
 * in a shared Pending record, which the callback fills and the routine watches. A request that
 * cannot be started is reported at once, before Start returns, with a null response.
 */
#include "assets/web/UtilsWebRequest.h"

#include "core/ThreadAsyncManager.h"
#include "engine/Coroutine.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// `response` stays null until the answer arrives; `done` is the flag the waiting routine polls.
struct Pending {
    bool done = false;
    std::shared_ptr<engine::WebResponse> response;
};

// Needs a non-null response. A failure still passes the response on, so the caller can read its
// status. The client's own error text wins; without one the status is used, so a 404 with an empty
// error reports "HTTP 404".
void Report(bool done, const std::shared_ptr<engine::WebResponse>& response, const UtilsWebRequest::CallBack& callBack) {
    if (!callBack) return;
    if (response->ok) {
        callBack(done, done ? std::string() : std::string("webRequest.isDone == false"), response);
    } else {
        const std::string error = !response->error.empty() ? response->error : "HTTP " + std::to_string(response->status);
        callBack(false, error, response);
    }
}

using Send = std::function<void(engine::WebClient&, const engine::WebRequestOptions&, engine::WebClient::Callback)>;

// The parameters are taken by value so that the coroutine frame owns them across the wait;
// references could dangle once Start has returned.
engine::Routine Run(Send send, UtilsWebRequest::CallBack callBack, UtilsWebRequest::FrontCall front) {
    engine::WebRequestOptions options;
    // Runs before the send, the last point at which changed options still take effect.
    if (front) front(options);
    auto pending = std::make_shared<Pending>();
    // The callback holds its own share of the record, so a late answer has somewhere valid to
    // write even if the routine's frame is already gone.
    send(engine::Engine::Get().web(), options, [pending](const engine::WebResponse& response) {
        // Copied because the routine reads the response later, after this callback and its
        // reference have ended. It is stored before `done` is set, so a finished record has a
        // response for Report to dereference.
        pending->response = std::make_shared<engine::WebResponse>(response);
        pending->done = true;
    });
    // The condition holds a plain pointer (the frame keeps `pending`): GCC 12
    // may destroy temporaries of a co_await expression twice, which must not
    // touch a reference count.
    const Pending* watched = pending.get();
    co_await engine::WaitUntil{[watched] { return watched->done; }};
    Report(pending->done, pending->response, callBack);
}

}  // namespace

void UtilsWebRequest::Start(const std::string& url, Send send, CallBack callBack, FrontCall requestFrontCall) {
    if (url.empty()) {
        if (callBack) callBack(false, "url == null", nullptr);
        return;
    }
    // Checked here because Run fetches the web client through Engine::Get().
    if (!engine::Engine::Current()) {
        engine::Log::Error("web request without an engine: " + url);
        if (callBack) callBack(false, "no engine", nullptr);
        return;
    }
    ThreadAsyncManager::StartCoro(Run(std::move(send), std::move(callBack), std::move(requestFrontCall)),
                                  "UtilsWebRequest");
}

void UtilsWebRequest::Get(const std::string& url, CallBack callBack, FrontCall requestFrontCall) {
    Start(
        url,
        [url](engine::WebClient& web, const engine::WebRequestOptions& o, engine::WebClient::Callback done) {
            web.Get(url, o, std::move(done));
        },
        std::move(callBack), std::move(requestFrontCall));
}

void UtilsWebRequest::Post(const std::string& url, const std::string& form, CallBack callBack,
                           FrontCall requestFrontCall) {
    Start(
        url,
        [url, form](engine::WebClient& web, const engine::WebRequestOptions& o, engine::WebClient::Callback done) {
            web.PostText(url, form, "application/x-www-form-urlencoded", o, std::move(done));
        },
        std::move(callBack), std::move(requestFrontCall));
}

void UtilsWebRequest::PostEngine(const std::string& url, const engine::WebClient::Fields& form, CallBack callBack,
                                 FrontCall requestFrontCall) {
    Start(
        url,
        [url, form](engine::WebClient& web, const engine::WebRequestOptions& o, engine::WebClient::Callback done) {
            web.PostForm(url, form, o, std::move(done));
        },
        std::move(callBack), std::move(requestFrontCall));
}
