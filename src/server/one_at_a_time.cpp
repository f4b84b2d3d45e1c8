/*
 * Gives one thread at a time the turn to run work. A caller that finds the turn free runs its
 * piece itself; those that come meanwhile queue in waiting_ and sleep on their piece's semaphore.
 * The first then hands the turn to the runner thread, which empties the queue batch by batch and
 * frees the turn. The flags and the queue change only under lock_, while the work runs outside it.
 * A failure is kept in its piece and thrown again on the thread of the caller.
 */
#include "server/one_at_a_time.h"

#include <algorithm>

namespace plumtail::server {

OneAtATime::OneAtATime(Together together)
    : together_(std::move(together)), runner_([this] { RunWaiting(); }) {}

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
  RunPiece(piece);
}

bool OneAtATime::RunAside(const std::function<void()>& work) {
  Piece piece{work, true};
  RunPiece(piece);
  return !piece.turned_away;
}

void OneAtATime::TurnAwayWhile(const std::function<void()>& wait) {
  std::vector<Piece*> turned_away;
  {
    const std::lock_guard hold(lock_);
    turning_away_ = true;
    // Only pieces still queued are turned away: a batch that the runner has already taken runs to
    // its end.
    const auto others = std::stable_partition(waiting_.begin(), waiting_.end(),
                                              [](const Piece* piece) { return !piece->aside; });
    turned_away.assign(others, waiting_.end());
    waiting_.erase(others, waiting_.end());
  }
  for (Piece* piece : turned_away) {
    // Set before the release, since the piece lives on its caller's stack and may be gone right
    // after it.
    piece->turned_away = true;
    piece->done.release();
  }
  try {
    wait();
  } catch (...) {
    const std::lock_guard hold(lock_);
    turning_away_ = false;
    throw;
  }
  const std::lock_guard hold(lock_);
  turning_away_ = false;
}

void OneAtATime::RunPiece(Piece& piece) {
  bool queued = false;
  {
    const std::lock_guard hold(lock_);
    if (piece.aside && turning_away_) {
      piece.turned_away = true;
      return;
    }
    queued = std::exchange(taken_, true);
    if (queued) waiting_.push_back(&piece);
  }
  if (queued) {
    piece.done.acquire();
  } else {
    RunTogether({&piece});
    bool hand_over = false;
    {
      const std::lock_guard hold(lock_);
      hand_over = runner_has_turn_ = !waiting_.empty();
      // The turn stays taken through the handover, so that a new caller queues rather than runs
      // beside the runner.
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
    // A turn already handed over is worked off even when stopping, so no queued caller is left
    // asleep.
    if (!runner_has_turn_) return;
    while (!waiting_.empty()) {
      batch.swap(waiting_);
      hold.unlock();
      // Those aside first, so that their callers need not wait for the others.
      const auto others = std::stable_partition(batch.begin(), batch.end(),
                                                [](const Piece* piece) { return piece->aside; });
      const std::vector<Piece*> together(others, batch.end());
      batch.erase(others, batch.end());
      RunTogether(batch);
      for (Piece* piece : batch) piece->done.release();
      RunTogether(together);
      // Released only after together_ has returned, as its failure would still change the outcome
      // of each piece.
      for (Piece* piece : together) piece->done.release();
      batch.clear();
      hold.lock();
    }
    // The same hold of the lock found the queue empty, so no piece can slip in between and wait
    // for nobody.
    runner_has_turn_ = taken_ = false;
  }
}

void OneAtATime::RunTogether(const std::vector<Piece*>& pieces) {
  if (pieces.empty()) return;
  if (pieces.front()->aside) {
    for (Piece* piece : pieces) {
      try {
        piece->work();
      } catch (...) {
        piece->failure = std::current_exception();
      }
    }
    return;
  }
  try {
    together_([&] {
      for (Piece* piece : pieces) {
        try {
          // Drops what an earlier pass left, should together_ call this again.
          piece->failure = nullptr;
          piece->work();
        } catch (...) {
          piece->failure = std::current_exception();
        }
      }
    });
  } catch (...) {
    // When together_ itself fails, so does each piece, even one whose own work went well.
    for (Piece* piece : pieces) piece->failure = std::current_exception();
  }
}

}  // namespace plumtail::server
