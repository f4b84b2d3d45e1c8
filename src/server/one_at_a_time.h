#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace plumtail::server {

// Runs pieces of work one after another on a thread of its own, for callers on any thread. Under a
// lock that many threads took in turn, each hand-over would wait for the scheduler to wake the
// next; this thread goes straight on from one piece to the next, while the callers wait.
class OneAtATime {
 public:
  OneAtATime();
  ~OneAtATime();
  OneAtATime(const OneAtATime&) = delete;
  OneAtATime& operator=(const OneAtATime&) = delete;

  // Returns once `work` has run, or throws what it threw.
  void Run(const std::function<void()>& work);

 private:
  struct Piece {
    const std::function<void()>& work;
    std::exception_ptr failure;
    std::binary_semaphore done{0};
  };

  void Serve(const std::stop_token& stop);

  std::mutex lock_;
  std::condition_variable_any queued_;
  std::vector<Piece*> waiting_;
  std::atomic<bool> has_waiting_ = false;
  std::jthread thread_;
};

}  // namespace plumtail::server
