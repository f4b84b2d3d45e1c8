#include "server/one_at_a_time.h"

namespace plumtail::server {

OneAtATime::OneAtATime() : runner_([this] { RunWaiting(); }) {}

OneAtATime::~OneAtATime() {
  {
    const std::lock_guard hold(lock_);
    stopping_ = true;
  }
  handed_over_.notify_one();
  runner_.join();
}

void OneAtATime::Run(const std::function<void()>& work) {
  Piece piece{work};
  bool queued = false;
  {
    const std::lock_guard hold(lock_);
    queued = std::exchange(taken_, true);
    if (queued) waiting_.push_back(&piece);
  }
  if (queued) {
    piece.done.acquire();
  } else {
    RunPiece(piece);
    bool hand_over = false;
    {
      const std::lock_guard hold(lock_);
      hand_over = runner_has_turn_ = !waiting_.empty();
      taken_ = hand_over;
    }
    if (hand_over) handed_over_.notify_one();
  }
  if (piece.failure) std::rethrow_exception(piece.failure);
}

void OneAtATime::RunWaiting() {
  std::vector<Piece*> batch;
  std::unique_lock hold(lock_);
  for (;;) {
    handed_over_.wait(hold, [this] { return runner_has_turn_ || stopping_; });
    if (!runner_has_turn_) return;
    while (!waiting_.empty()) {
      batch.swap(waiting_);
      hold.unlock();
      for (Piece* piece : batch) {
        RunPiece(*piece);
        piece->done.release();
      }
      batch.clear();
      hold.lock();
    }
    runner_has_turn_ = taken_ = false;
  }
}

void OneAtATime::RunPiece(Piece& piece) {
  try {
    piece.work();
  } catch (...) {
    piece.failure = std::current_exception();
  }
}

}  // namespace plumtail::server
