/*
 * Queues tasks for threads that it starts on demand, and joins those threads on shutdown.
 */
#include "server/growing_pool.h"

namespace plumtail::server {

void GrowingPool::enqueue(std::function<void()> task) {
  {
    const std::lock_guard hold(lock_);
    tasks_.push_back(std::move(task));
    // Each queued task claims one idle thread: with one idle, a second task queued before that one
    // wakes starts another. The new thread looks at the queue before it sleeps, so it needs no
    // notice.
    if (tasks_.size() > idle_ && threads_.size() < most_threads_) {
      threads_.emplace_back([this] { Serve(); });
      return;
    }
  }
  queued_.notify_one();
}

void GrowingPool::shutdown() {
  {
    const std::lock_guard hold(lock_);
    stopping_ = true;
  }
  queued_.notify_all();
  // No thread is started once the library has stopped queueing.
  for (std::thread& thread : threads_) thread.join();
}

void GrowingPool::Serve() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock hold(lock_);
      ++idle_;
      queued_.wait(hold, [this] { return !tasks_.empty() || stopping_; });
      --idle_;
      // Stopping alone does not end a thread: it goes on until no task is left.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

}  // namespace plumtail::server
