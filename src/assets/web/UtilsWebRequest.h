#pragma once
// Fire-and-forget web requests that report once through a callback, run as
// routines on the shared host (ThreadAsyncManager) over the engine's web
// client. No retry; time-outs are the engine's defaults unless the caller
// changes them in `requestFrontCall`.
#include <functional>
#include <memory>
#include <string>

#include "engine/WebClient.h"

class UtilsWebRequest {
public:
    // success; the error text ("" on success); the response (null when
    // nothing was sent), from which the caller reads text or bytes.
    using CallBack = std::function<void(bool success, const std::string& error,
                                        std::shared_ptr<const engine::WebResponse> handler)>;
    // Called with the request's options before it is sent (headers, time-outs).
    using FrontCall = std::function<void(engine::WebRequestOptions& request)>;

    static void Get(const std::string& url, CallBack callBack, FrontCall requestFrontCall = {});
    // `form` is sent as the body, url-encoded form type.
    static void Post(const std::string& url, const std::string& form, CallBack callBack,
                     FrontCall requestFrontCall = {});
    // Named fields, url-encoded.
    static void PostEngine(const std::string& url, const engine::WebClient::Fields& form, CallBack callBack,
                           FrontCall requestFrontCall = {});

private:
    using Send = std::function<void(engine::WebClient&, const engine::WebRequestOptions&, engine::WebClient::Callback)>;
    static void Start(const std::string& url, Send send, CallBack callBack, FrontCall requestFrontCall);
};
