#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plumtail::server {

// Threads that take the connections of a listening socket and serve each to its end. Each thread
// takes its next connection itself, so that none has to wait for another to be scheduled to hand
// it over; and another is started whenever none is left waiting for one, up to a limit. A game
// alone needs a thread or two, and many at once need many.
class GrowingPool final {
 public:
  // Serves a connection, and closes it.
  using Serve = std::function<void(int socket)>;

  // Starts the first thread.
  GrowingPool(int listening, size_t most_threads, Serve serve);
  // Returns once the listening socket has been shut down and each connection has ended.
  ~GrowingPool();
  GrowingPool(const GrowingPool&) = delete;
  GrowingPool& operator=(const GrowingPool&) = delete;

 private:
  void Take();
  // With the lock held.
  void StartThread();

  const int listening_;
  const size_t most_threads_;
  const Serve serve_;
  std::mutex lock_;
  size_t waiting_ = 0;  // Threads that wait for a connection, or are about to.
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace plumtail::server
