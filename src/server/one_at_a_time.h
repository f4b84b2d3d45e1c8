#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace plumtail::server {

// Runs pieces of work one at a time, for callers on any thread. A caller alone runs its piece at
// once. The pieces that come while one runs go to a thread of this object's own, which runs them
// one after the other for as long as more come, and wakes each caller once its piece is done: under
// a plain lock each hand-over would wait for the scheduler to wake the next, and the work would
// move from core to core with its data.
class OneAtATime {
 public:
  // Runs each run of pieces by calling the function that it is given, once or again: the pieces
  // of a run go on and end together, and what it throws is the failure of each of them.
  using Together = std::function<void(const std::function<void()>& pieces)>;

  explicit OneAtATime(Together together = [](const std::function<void()>& pieces) { pieces(); });
  // Waits for the pieces that have been given to it.
  ~OneAtATime();

  // Returns once `work` has run, or throws what it threw.
  void Run(const std::function<void()>& work);
  // The same for a piece that needs no run of others: it runs before the run that waits with it,
  // and its caller goes on at once. Answers false, having run nothing, while the piece that runs
  // turns such pieces away.
  bool RunAside(const std::function<void()>& work);
  // Called by the piece that runs, for a wait of its own on something outside, which the pieces
  // aside need not wait for: those aside that wait, and those that come until it ends, are turned
  // away. The others wait on.
  void TurnAwayWhile(const std::function<void()>& wait);

 private:
  struct Piece {
    const std::function<void()>& work;
    bool aside = false;
    bool turned_away = false;
    std::exception_ptr failure;
    std::binary_semaphore done{0};
  };

  void RunPiece(Piece& piece);

  // The runner's loop: it takes the turn from a caller that finds pieces waiting after its own.
  void RunWaiting();
  void RunTogether(const std::vector<Piece*>& pieces);

  const Together together_;
  std::mutex lock_;
  std::condition_variable handed_over_;
  bool taken_ = false;  // A piece runs, or the runner has the turn.
  bool runner_has_turn_ = false;
  bool turning_away_ = false;
  bool stopping_ = false;
  std::vector<Piece*> waiting_;
  std::thread runner_;
};

}  // namespace plumtail::server
