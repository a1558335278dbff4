/*
 * Runs HTTP requests on libcurl's multi interface without blocking the caller. Starting a request
 * hands its transfer to libcurl, and Poll must then be called repeatedly to move data, collect
 * what has finished and run callbacks. Every outcome, early failures and cancels included, becomes
 * a report in a queue, so callbacks run only from Poll. libcurl itself is opened by the first
 * request that gets past the url and header checks.
 */
#include "engine/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

#include "engine/CurlLibrary.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

// One running request. libcurl holds raw pointers to this object, its error buffer and its header
// list, so it must stay at one address until the easy handle is cleaned up.
struct WebClient::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Callback done;
    std::vector<uint8_t> body;
    size_t maxBytes = 0;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Rounds to the nearest millisecond: 0.0016 s gives 1.6 + 0.5, cut to 2. Zero or less gives 0,
// which libcurl reads as no overall limit, or as its default for the connect timeout.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0L; }

// A header name or value with a line break would smuggle in other headers.
bool HeaderIsClean(const std::pair<std::string, std::string>& h) {
    auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    return !h.first.empty() && std::none_of(h.first.begin(), h.first.end(), bad) &&
           h.first.find(':') == std::string::npos && std::none_of(h.second.begin(), h.second.end(), bad);
}

}  // namespace

std::string WebResponse::Text() const { return std::string(body.begin(), body.end()); }

WebClient::WebClient() = default;

void WebClient::LoadLibraryInBackground() {
    // The thread only preloads the library; the multi handle is still made by OpenCurl on the
    // caller's side, after joining it.
    if (multi_ || loader_.joinable()) return;
    loader_ = std::thread([] { CurlLibrary::Preload(); });
}

// A failure leaves multi_ null, so the next request tries again.
bool WebClient::OpenCurl() {
    if (multi_) return true;
    if (loader_.joinable()) loader_.join();
    curl_ = CurlLibrary::Get();
    if (!curl_) return false;
    // Reference-counted by libcurl since 7.84.
    curl_->global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_->multi_init();
    // Balances global_init here, because the destructor returns early when there is no multi
    // handle.
    if (!multi_) curl_->global_cleanup();
    return multi_ != nullptr;
}

WebClient::~WebClient() {
    // Destroying a thread that is still joinable would end the program.
    if (loader_.joinable()) loader_.join();
    if (!multi_) return;
    // Each easy handle leaves the multi handle before its cleanup, and header lists go after the
    // handle that used them. Callbacks of requests still running are dropped without a call.
    for (auto& [id, transfer] : active_) {
        curl_->multi_remove_handle(Multi(multi_), transfer->easy);
        curl_->easy_cleanup(transfer->easy);
        curl_->slist_free_all(transfer->headers);
    }
    active_.clear();
    curl_->multi_cleanup(Multi(multi_));
    curl_->global_cleanup();
}

uint64_t WebClient::Get(const std::string& url, const WebRequestOptions& options, Callback done) {
    return Start(url, options, std::move(done), [this](Transfer& t) { curl_->easy_setopt(t.easy, CURLOPT_HTTPGET, 1L); });
}

uint64_t WebClient::PostText(const std::string& url, std::string body, const std::string& contentType,
                             const WebRequestOptions& options, Callback done) {
    WebRequestOptions withType = options;
    if (!contentType.empty()) withType.headers.emplace_back("Content-Type", contentType);
    return Start(url, withType, std::move(done), [this, &body](Transfer& t) {
        // The size has to be set before the copy: libcurl then copies that many bytes, zero bytes
        // included, instead of stopping at the first one. The copy is needed because body is gone
        // once this method returns.
        curl_->easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_->easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    });
}

uint64_t WebClient::PostForm(const std::string& url, const Fields& fields, const WebRequestOptions& options,
                             Callback done) {
    WebRequestOptions withType = options;
    withType.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return Start(url, withType, std::move(done), [this, &fields](Transfer& t) {
        std::string encoded;
        for (const auto& [name, value] : fields) {
            char* n = curl_->easy_escape(t.easy, name.data(), static_cast<int>(name.size()));
            char* v = curl_->easy_escape(t.easy, value.data(), static_cast<int>(value.size()));
            // Each field adds at least '=', so the test holds even after an empty name and value.
            // The field "a b" with value "1&2" becomes a%20b=1%262.
            if (!encoded.empty()) encoded += '&';
            encoded += n ? n : "";
            encoded += '=';
            encoded += v ? v : "";
            curl_->free(n);
            curl_->free(v);
        }
        curl_->easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(encoded.size()));
        curl_->easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, encoded.c_str());
    });
}

uint64_t WebClient::Start(const std::string& url, const WebRequestOptions& options, Callback done,
                          const std::function<void(Transfer&)>& configure) {
    // Taken before any check, so a request that fails at once still has an id for its report and
    // for Cancel.
    const uint64_t id = nextId_++;
    if (url.empty()) {
        Fail(id, std::move(done), "empty url");
        return id;
    }
    for (const auto& header : options.headers) {
        if (!HeaderIsClean(header)) {
            Fail(id, std::move(done), "invalid header \"" + header.first + "\"");
            return id;
        }
    }
    if (!OpenCurl()) {
        Fail(id, std::move(done), "web requests are unavailable (libcurl could not be loaded)");
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->maxBytes = options.maxBytes;
    t->easy = curl_->easy_init();
    if (!t->easy) {
        Fail(id, std::move(t->done), "could not create the request");
        return id;
    }
    CURL* e = t->easy;
    curl_->easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_->easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Keeps both the first url and any redirect to HTTP and HTTPS; libcurl may otherwise accept
    // other schemes.
    curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
    curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    // Refuses a declared length over the cap before any byte arrives; the
    // write callback catches bodies without one.
    curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    // The plus makes the lambda a plain function pointer, the form libcurl's C interface takes.
    curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Subtracting avoids a sum that could wrap. With a cap of 1000 and 900 bytes held, a chunk
        // of 100 fits and one of 101 aborts.
        if (bytes > transfer->maxBytes - transfer->body.size()) {  // body.size() <= maxBytes
            transfer->overflow = true;
            return 0;  // aborts the transfer with CURLE_WRITE_ERROR
        }
        transfer->body.insert(transfer->body.end(), data, data + bytes);
        return bytes;
    });
    curl_->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_->easy_setopt(e, CURLOPT_USERAGENT, "AcornPlayroom/1.0");
    for (const auto& [name, value] : options.headers) {
        // libcurl copies the text of each line but not the list, which is why the Transfer keeps
        // it.
        t->headers = curl_->slist_append(t->headers, (name + ": " + value).c_str());
    }
    if (t->headers) curl_->easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    configure(*t);

    // The transfer is not in active_ yet, so Remove does not apply and its handle and list are
    // released by hand.
    if (curl_->multi_add_handle(Multi(multi_), e) != CURLM_OK) {
        Callback cb = std::move(t->done);
        curl_->easy_cleanup(e);
        curl_->slist_free_all(t->headers);
        Fail(id, std::move(cb), "could not start the request");
        return id;
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
    // valid.
    active_.emplace(id, std::move(t));
    return id;
}

void WebClient::Fail(uint64_t id, Callback done, std::string error) {
    WebResponse r;
    r.error = std::move(error);
    finished_.push_back({id, std::move(done), std::move(r)});
}

// True means the callback is still to come, with the error "cancelled". A report whose callback is
// running has already left its queue, so cancelling it returns false.
bool WebClient::Cancel(uint64_t id) {
    if (auto it = active_.find(id); it != active_.end()) {
        // Taken out first, because Remove frees the Transfer.
        Callback done = std::move(it->second->done);
        Remove(*it->second);
        Fail(id, std::move(done), "cancelled");
        return true;
    }
    // Searching delivering_ too lets one callback cancel another report of the same round. The
    // report keeps its place and its callback; only the response is replaced.
    for (auto* queue : {&delivering_, &finished_}) {
        for (Report& report : *queue) {
            if (report.id != id) continue;
            report.response = WebResponse{};
            report.response.error = "cancelled";
            return true;
        }
    }
    return false;
}

size_t WebClient::Pending() const { return active_.size() + finished_.size() + delivering_.size(); }

void WebClient::Poll() {
    if (polling_) return;  // a callback polling again would report out of order
    polling_ = true;
    // Early failures can be queued before libcurl was ever opened; this check keeps Poll from
    // using a null handle then.
    if (!active_.empty()) {
        int running = 0;
        curl_->multi_perform(Multi(multi_), &running);
        Collect();
    }
    Deliver();
    polling_ = false;
}

void WebClient::Collect() {
    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // msg is invalid once its handle is removed: read it first.
        const CURLcode result = msg->data.result;
        Transfer* t = nullptr;
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        const uint64_t id = t->id;
        // Finish reads the status from the easy handle and takes the body, so it must run before
        // Remove.
        WebResponse response = Finish(*t, result);
        Callback done = std::move(t->done);
        Remove(*t);
        finished_.push_back({id, std::move(done), std::move(response)});
    }
}

void WebClient::Deliver() {
    // Reports queued while delivering (new failures, cancels) wait for the
    // next Poll, so one Poll never runs away.
    delivering_.swap(finished_);
    while (!delivering_.empty()) {
        // Taken off the queue before the call, so the callback may start or cancel requests
        // without touching the report in use.
        Report report = std::move(delivering_.front());
        delivering_.pop_front();
        if (!report.done) continue;
        try {
            report.done(report.response);
        } catch (const std::exception& ex) {
            Log::Exception(std::string("web request callback: ") + ex.what());
        } catch (...) {
            Log::Exception("web request callback: unknown exception");
        }
    }
}

void WebClient::Remove(Transfer& transfer) {
    // Copied because the erase destroys the object that holds it. The caller's reference is dead
    // afterwards.
    const uint64_t id = transfer.id;
    curl_->multi_remove_handle(Multi(multi_), transfer.easy);
    curl_->easy_cleanup(transfer.easy);
    curl_->slist_free_all(transfer.headers);
    active_.erase(id);  // frees transfer
}

WebResponse WebClient::Finish(Transfer& t, int curlResult) {
    WebResponse r;
    const auto result = static_cast<CURLcode>(curlResult);
    curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested before the result code, since a body stopped by the write callback would otherwise
    // show up as a plain write error.
    if (t.overflow || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response larger than " + std::to_string(t.maxBytes) + " bytes";
        return r;  // a cut body is of no use to anyone
    }
    r.body = std::move(t.body);
    if (result != CURLE_OK) {
        r.error = curl_->easy_strerror(result);
        if (t.errorBuffer[0]) r.error += std::string(": ") + t.errorBuffer;
    } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

SDL_Surface* WebClient::DecodeImage(const std::vector<uint8_t>& bytes) {
    return Texture::DecodeSurface(bytes.data(), bytes.size(), "web response");
}

}  // namespace engine
