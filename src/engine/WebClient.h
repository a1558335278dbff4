#pragma once
// Web requests over libcurl's multi interface, moved along by Poll() once per
// frame on the main thread; nothing blocks and no thread of ours is started.
// Every request is reported exactly once, always from inside Poll, even one
// that fails at once (bad URL) or is cancelled.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {

struct CurlLibrary;

struct WebRequestOptions {
    double timeoutSeconds = 10;        // whole transfer; 0 or less: no limit
    double connectTimeoutSeconds = 5;  // 0 or less: curl's own default
    size_t maxBytes = 8 << 20;         // a longer body fails the request
    std::vector<std::pair<std::string, std::string>> headers;
};

struct WebResponse {
    bool ok = false;    // true only for a complete 2xx answer
    long status = 0;    // HTTP status of the last answer; 0 when none came
    std::string error;  // empty when ok
    std::vector<uint8_t> body;

    std::string Text() const;
};

class WebClient {
public:
    // Runs inside Poll. It may start new requests (they are sent from the
    // next Poll on) and cancel others.
    using Callback = std::function<void(const WebResponse&)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    WebClient();
    // Requests still pending are dropped without being reported.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Each returns the request's id (never 0). Only http and https are
    // fetched, redirects included.
    uint64_t Get(const std::string& url, const WebRequestOptions& options, Callback done);
    uint64_t PostText(const std::string& url, std::string body, const std::string& contentType,
                      const WebRequestOptions& options, Callback done);
    // Fields are sent url-encoded (application/x-www-form-urlencoded).
    uint64_t PostForm(const std::string& url, const Fields& fields, const WebRequestOptions& options,
                      Callback done);

    // The request stops at once and is reported with ok=false and the error
    // "cancelled" (in the Poll in progress or the next one). False when the
    // id was already reported or is unknown.
    bool Cancel(uint64_t id);
    // Requests not yet reported.
    size_t Pending() const;

    void Poll();

    // Loads libcurl on a helper thread that does nothing else, so that the
    // first request (made while the program starts) finds it loaded instead
    // of spending ~20 ms of the main thread on it. The first request waits
    // for the helper; no request runs on it.
    void LoadLibraryInBackground();

    // Decodes PNG, JPEG, SVG, BMP, ... bytes; nullptr and a log line when
    // they are not an image. The caller owns the surface.
    static SDL_Surface* DecodeImage(const std::vector<uint8_t>& bytes);

private:
    struct Transfer;
    struct Report {
        uint64_t id;
        Callback done;
        WebResponse response;
    };

    uint64_t Start(const std::string& url, const WebRequestOptions& options, Callback done,
                   const std::function<void(Transfer&)>& configure);
    void Fail(uint64_t id, Callback done, std::string error);
    void Collect();
    void Deliver();
    void Remove(Transfer& transfer);
    WebResponse Finish(Transfer& transfer, int curlResult);

    // Opens libcurl and the multi handle on the first request.
    bool OpenCurl();
    const CurlLibrary* curl_ = nullptr;
    std::thread loader_;
    void* multi_ = nullptr;  // CURLM
    uint64_t nextId_ = 1;
    std::map<uint64_t, std::unique_ptr<Transfer>> active_;
    std::deque<Report> finished_;    // to be reported by the next delivery
    std::deque<Report> delivering_;  // the delivery in progress
    bool polling_ = false;
};

}  // namespace engine
