#include "server/growing_pool.h"

#include <sys/socket.h>

#include <cerrno>
#include <chrono>

namespace plumtail::server {

GrowingPool::GrowingPool(int listening, size_t most_threads, Serve serve)
    : listening_(listening), most_threads_(most_threads), serve_(std::move(serve)) {
  const std::lock_guard hold(lock_);
  StartThread();
}

GrowingPool::~GrowingPool() {
  {
    const std::lock_guard hold(lock_);
    stopping_ = true;
  }
  // No thread is started once it stops.
  for (std::thread& thread : threads_) thread.join();
}

void GrowingPool::StartThread() {
  ++waiting_;
  threads_.emplace_back([this] { Take(); });
}

void GrowingPool::Take() {
  for (;;) {
    const int socket = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // Out of descriptors or memory for now: other connections end meanwhile.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      return;  // The socket has been shut down.
    }
    {
      const std::lock_guard hold(lock_);
      if (--waiting_ == 0 && threads_.size() < most_threads_ && !stopping_) StartThread();
    }
    serve_(socket);
    const std::lock_guard hold(lock_);
    ++waiting_;
  }
}

}  // namespace plumtail::server
