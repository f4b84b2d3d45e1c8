#include "server/one_at_a_time.h"

#include <chrono>

namespace plumtail::server {
namespace {

constexpr std::chrono::milliseconds kLongestTurn{1};

}  // namespace

void OneAtATime::Run(const std::function<void()>& work) {
  Piece piece{work};
  bool queued = false;
  {
    const std::lock_guard hold(lock_);
    queued = std::exchange(taken_, true);
    if (queued) waiting_.push_back(&piece);
  }
  if (queued) piece.woken.acquire();
  if (!queued || piece.has_turn) TakeTurn(piece);
  if (piece.failure) std::rethrow_exception(piece.failure);
}

void OneAtATime::TakeTurn(Piece& own) {
  RunPiece(own);
  // Each hand-over waits for a thread to wake, but the caller's own answer waits meanwhile.
  const auto until = std::chrono::steady_clock::now() + kLongestTurn;
  std::vector<Piece*> batch;
  Piece* next = nullptr;
  for (;;) {
    {
      const std::lock_guard hold(lock_);
      if (waiting_.empty()) {
        taken_ = false;
        break;
      }
      if (std::chrono::steady_clock::now() >= until) {
        next = waiting_.front();
        waiting_.erase(waiting_.begin());
        break;
      }
      batch.swap(waiting_);
    }
    for (Piece* piece : batch) {
      RunPiece(*piece);
      piece->woken.release();
    }
    batch.clear();
  }
  if (next) {
    next->has_turn = true;
    next->woken.release();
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
