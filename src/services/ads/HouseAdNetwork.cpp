/*
 * Runs one worker thread that takes tasks from a queue in posting order and calls the listener
 * from there. Load, Show and Dismiss go through Post, so their answers keep the order of the
 * calls. The mutex guards the queue, busy_ and stop_, while the loaded_ flags are atomics because
 * both threads touch them. Start has to come first, since Post drops work until then.
 */
#include "services/ads/HouseAdNetwork.h"

#include <algorithm>

HouseAdNetwork::HouseAdNetwork() = default;

HouseAdNetwork::~HouseAdNetwork() { Stop(); }

void HouseAdNetwork::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Not joinable when Start never ran or an earlier Stop has already joined, so the destructor
    // can follow an explicit Stop.
    if (worker_.joinable()) worker_.join();
}

void HouseAdNetwork::Start(Listener listener, float failRate, std::uint32_t seed) {
    if (started_) return;
    // What the worker reads without the lock is set before the thread is created.
    listener_ = std::move(listener);
    failRate_ = std::clamp(failRate, 0.0f, 1.0f);
    random_.seed(seed);
    started_ = true;
    worker_ = std::thread([this] { Run(); });
}

void HouseAdNetwork::Post(std::function<void()> task) {
    if (!started_) return;
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void HouseAdNetwork::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, all posted work done
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // A running task has left the queue, so busy_ is what keeps Flush waiting for it. The lock
        // is released meanwhile, which lets a task post more work without a deadlock.
        busy_ = true;
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

void HouseAdNetwork::Flush() {
    if (!started_) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void HouseAdNetwork::Load(Kind kind) {
    // At rate 0 no number is drawn; at 0.25 a draw of 0.1 fails and a draw of 0.25 loads.
    Post([this, kind] {
        // The draw happens on the worker, in the order loads were posted.
        const bool fail = failRate_ > 0 && std::uniform_real_distribution<float>(0, 1)(random_) < failRate_;
        if (fail) {
            loaded_[static_cast<int>(kind)] = false;
            if (listener_.failedToLoad) listener_.failedToLoad(kind, "no fill (ads_fail_rate)");
            return;
        }
        loaded_[static_cast<int>(kind)] = true;
        if (listener_.loaded) listener_.loaded(kind);
    });
}

bool HouseAdNetwork::IsLoaded(Kind kind) const { return loaded_[static_cast<int>(kind)]; }

bool HouseAdNetwork::Show(Kind kind) {
    // Tests and clears the flag in one step, so one load cannot be shown twice.
    if (!loaded_[static_cast<int>(kind)].exchange(false)) return false;
    Post([this, kind] {
        if (listener_.opened) listener_.opened(kind);
    });
    return true;
}

void HouseAdNetwork::Dismiss(Kind kind, bool rewardEarned) {
    Post([this, kind, rewardEarned] {
        if (rewardEarned && listener_.earned) listener_.earned();
        if (listener_.closed) listener_.closed(kind);
    });
}

void HouseAdNetwork::Discard(Kind kind) { loaded_[static_cast<int>(kind)] = false; }
