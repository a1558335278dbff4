/*
 * Runs named jobs on several threads and collects their errors. Add and Filter edit the list that
 * RunAll then takes over, and workers claim indices from one atomic counter, so no job runs twice.
 * The jthreads join at the end of their block, which is why the failures can be sorted afterwards
 * without the lock.
 */
#include "util/JobPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace assetgen {

// At least one worker, since with zero RunAll would start no thread.
JobPool::JobPool(unsigned workers) : workers_(std::max(1u, workers)) {}

void JobPool::Add(std::string name, std::function<void()> job) {
  jobs_.push_back({std::move(name), std::move(job)});
}

void JobPool::Filter(const std::function<bool(const std::string&)>& keep) {
  std::erase_if(jobs_, [&](const Job& j) { return !keep(j.name); });
}

std::vector<std::string> JobPool::RunAll() {
  std::vector<Job> jobs;
  // Leaves the pool empty, so a second RunAll does not repeat these jobs.
  jobs.swap(jobs_);
  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::vector<std::pair<size_t, std::string>> failures;

  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run();
      } catch (const std::exception& e) {
        std::lock_guard lock(failMutex);
        failures.emplace_back(i, jobs[i].name + ": " + e.what());
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    unsigned n = std::min<unsigned>(workers_, static_cast<unsigned>(jobs.size()));
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  }
  // Report in job order, whatever order the workers failed in.
  std::sort(failures.begin(), failures.end());
  std::vector<std::string> messages;
  for (auto& f : failures) messages.push_back(std::move(f.second));
  return messages;
}

}  // namespace assetgen
