#include "server/one_at_a_time.h"

namespace plumtail::server {
namespace {

constexpr std::chrono::microseconds kLookAgain{200};

}  // namespace

OneAtATime::OneAtATime() : thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

OneAtATime::~OneAtATime() {
  thread_.request_stop();
  thread_.join();
}

void OneAtATime::Run(const std::function<void()>& work) {
  Piece piece{work};
  {
    const std::lock_guard hold(lock_);
    waiting_.push_back(&piece);
    has_waiting_ = true;
  }
  queued_.notify_one();
  piece.done.acquire();
  if (piece.failure) std::rethrow_exception(piece.failure);
}

void OneAtATime::Serve(const std::stop_token& stop) {
  std::vector<Piece*> taken;
  for (;;) {
    // Many callers send the next piece within moments: looking again for a while costs less than
    // falling asleep and being woken.
    const auto until = std::chrono::steady_clock::now() + kLookAgain;
    while (!has_waiting_.load(std::memory_order_relaxed) &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::yield();
    }
    {
      std::unique_lock hold(lock_);
      // Every caller has returned before this object goes, so nothing waits when it stops.
      if (!queued_.wait(hold, stop, [this] { return !waiting_.empty(); })) return;
      taken.swap(waiting_);
      has_waiting_ = false;
    }
    for (Piece* piece : taken) {
      try {
        piece->work();
      } catch (...) {
        piece->failure = std::current_exception();
      }
      piece->done.release();
    }
    taken.clear();
  }
}

}  // namespace plumtail::server
