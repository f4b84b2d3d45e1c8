#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plumtail::server {

// The HTTP library's queue of connections to serve, with a thread started only when each of those
// there are is busy, up to a limit. A game alone needs a thread or two, and many at once need many.
class GrowingPool final : public httplib::TaskQueue {
 public:
  explicit GrowingPool(size_t most_threads) : most_threads_(most_threads) {}

  void enqueue(std::function<void()> task) override;
  // Serves what is queued, then ends the threads.
  void shutdown() override;

 private:
  void Serve();

  const size_t most_threads_;
  std::mutex lock_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> tasks_;
  size_t idle_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace plumtail::server
