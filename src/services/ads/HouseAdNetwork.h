#pragma once
// The ad network behind the ads facade on the desktop, where no mobile ads
// SDK exists. It serves only house content (the maker's own apps from the
// recommended-apps list, or the packed acorn picture), uses no tracking
// identifiers and fetches nothing from third parties. Like an SDK it answers
// on a thread of its own: loads, opens, closes, rewards and failures are
// reported from the worker, and the ads layer moves them onto the main thread.
//
// A load fails at the rate of the setup value "ads_fail_rate" (0 to 1,
// default 0), drawn from a generator seeded from the app's random utilities,
// so a run with a fixed seed fails the same loads.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

class HouseAdNetwork {
public:
    enum class Kind { Banner = 0, Interstitial = 1, Rewarded = 2 };
    // Called on the network's worker thread: they must only set flags and queue.
    struct Listener {
        std::function<void(Kind)> loaded;
        std::function<void(Kind, const std::string& reason)> failedToLoad;
        std::function<void(Kind)> opened;
        std::function<void(Kind)> closed;
        std::function<void()> earned;
    };

    HouseAdNetwork();
    // Stop()s.
    ~HouseAdNetwork();
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    // Main thread, before the first load.
    void Start(Listener listener, float failRate, std::uint32_t seed);
    bool Started() const { return started_; }

    // Main thread. A load is answered from the worker; a shown ad reports
    // opened, and on Dismiss earned (a rewarded ad watched to the end) and closed.
    void Load(Kind kind);
    bool IsLoaded(Kind kind) const;
    // Takes the loaded ad; false when none is loaded.
    bool Show(Kind kind);
    void Dismiss(Kind kind, bool rewardEarned);
    // Drops a loaded ad (the banner's destroy).
    void Discard(Kind kind);

    // Finishes the work already posted, then ends the worker; later calls do nothing.
    void Stop();
    // Waits until the worker has answered everything posted so far (on a
    // virtual clock, once a frame: the worker's tasks take microseconds).
    void Flush();

private:
    void Post(std::function<void()> task);
    void Run();

    Listener listener_;
    float failRate_ = 0;
    std::mt19937 random_;
    bool started_ = false;
    std::atomic<bool> loaded_[3] = {false, false, false};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};
