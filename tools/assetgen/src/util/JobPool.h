#pragma once
// A bounded pool of worker threads for independent generation jobs. Each job
// writes its own files, so the output never depends on the order in which
// the workers happen to finish.
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class JobPool {
 public:
  explicit JobPool(unsigned workers);

  void Add(std::string name, std::function<void()> job);

  // Drops every job whose name `keep` refuses.
  void Filter(const std::function<bool(const std::string&)>& keep);

  // Runs every job added so far and waits for all of them. Returns the
  // messages of the jobs that threw, each prefixed with the job's name.
  std::vector<std::string> RunAll();

 private:
  struct Job {
    std::string name;
    std::function<void()> run;
  };
  unsigned workers_;
  std::vector<Job> jobs_;
};

}  // namespace assetgen
