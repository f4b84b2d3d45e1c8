#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>
#include <vector>

namespace plumtail::server {

// Runs pieces of work one at a time, for callers on any thread. Under a plain lock that many
// threads took in turn, each hand-over would wait for the scheduler to wake the next. Here the
// caller that has the turn also runs the pieces that come meanwhile, for a while, and only then
// hands the turn on: the others sleep until their own piece is done, and a caller alone runs its
// piece at once.
class OneAtATime {
 public:
  // Returns once `work` has run, or throws what it threw.
  void Run(const std::function<void()>& work);

 private:
  struct Piece {
    const std::function<void()>& work;
    std::exception_ptr failure;
    bool has_turn = false;  // Woken to run the pieces, rather than because its own has run.
    std::binary_semaphore woken{0};
  };

  // Runs the piece of the caller that has the turn, then those that come while the turn lasts, and
  // hands the turn to the first of any that wait when it ends.
  void TakeTurn(Piece& own);
  static void RunPiece(Piece& piece);

  std::mutex lock_;
  bool taken_ = false;  // A caller has the turn.
  std::vector<Piece*> waiting_;
};

}  // namespace plumtail::server
