#include "server/one_at_a_time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

namespace plumtail::server {
namespace {

TEST(OneAtATimeTest, RunsEachPieceOnceAndAloneAndGivesBackWhatItThrew) {
  constexpr int kCallers = 16;
  constexpr int kPiecesEach = 2000;
  OneAtATime one;
  std::atomic<bool> inside = false;
  std::atomic<bool> overlapped = false;
  int runs = 0;  // Written by the pieces alone.
  std::vector<int> caught(kCallers, 0);
  {
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
      callers.emplace_back([&, caller] {
        for (int piece = 0; piece < kPiecesEach; ++piece) {
          try {
            one.Run([&] {
              if (inside.exchange(true)) overlapped = true;
              ++runs;
              inside = false;
              if (piece % 10 == caller % 10) throw std::runtime_error(std::to_string(caller));
            });
          } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), std::to_string(caller));
            ++caught[caller];
          }
        }
      });
    }
  }
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(runs, kCallers * kPiecesEach);
  for (const int count : caught) EXPECT_EQ(count, kPiecesEach / 10);
}

// Each run of pieces is wrapped, as the server wraps it in one transaction: a run that is tried
// again runs its pieces again, and a run that fails fails each of its pieces. A piece aside is
// never part of a run.
TEST(OneAtATimeTest, RunsThePiecesThatWaitTogetherAndThoseAsideAlone) {
  constexpr int kCallers = 8;
  constexpr int kPiecesEach = 500;
  int runs = 0;
  int pieces_in_runs = 0;  // Of the last try of each run.
  int tries = 0;
  bool in_run = false;
  int aside_in_run = 0;
  OneAtATime one([&](const std::function<void()>& pieces) {
    ++runs;
    in_run = true;
    // Every seventh run is tried twice, and every thirteenth fails after its pieces have run.
    for (int again = runs % 7 == 0 ? 1 : 0; again >= 0; --again) {
      const int before = tries;
      pieces();
      if (again == 0) pieces_in_runs += tries - before;
    }
    in_run = false;
    if (runs % 13 == 0) throw std::runtime_error("lost");
  });
  std::atomic<int> lost = 0;
  std::atomic<int> aside = 0;
  {
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
      callers.emplace_back([&, caller] {
        for (int piece = 0; piece < kPiecesEach; ++piece) {
          try {
            if (piece % 4 == caller % 4) {
              one.RunAside([&] {
                ++aside;
                if (in_run) ++aside_in_run;
              });
            } else {
              one.Run([&] { ++tries; });
            }
          } catch (const std::runtime_error&) {
            ++lost;
          }
        }
      });
    }
  }
  EXPECT_EQ(aside, kCallers * kPiecesEach / 4);
  EXPECT_EQ(pieces_in_runs, kCallers * kPiecesEach * 3 / 4);
  EXPECT_EQ(aside_in_run, 0);
  EXPECT_GT(lost, 0);
}

// As the server's turn does while it waits for another process's write lock: a look aside, which
// would wait for it, is turned away and asks elsewhere, while a piece that needs the turn waits.
TEST(OneAtATimeTest, APieceThatWaitsOutsideTurnsAwayThePiecesAsideAlone) {
  OneAtATime one;
  std::binary_semaphore holding{0};
  std::binary_semaphore waiting{0};
  std::binary_semaphore waited{0};
  std::binary_semaphore go_on{0};
  std::atomic<int> ran = 0;
  std::jthread holder([&] {
    one.Run([&] {
      holding.release();
      waiting.acquire();
      one.TurnAwayWhile([&] {
        waited.release();
        go_on.acquire();
      });
    });
  });
  holding.acquire();
  // Queued while the turn is held, and then turned away once it waits outside.
  std::jthread queued([&] { EXPECT_FALSE(one.RunAside([&] { ++ran; })); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  waiting.release();
  waited.acquire();
  queued.join();
  EXPECT_FALSE(one.RunAside([&] { ++ran; }));
  std::jthread needing([&] { one.Run([&] { ran += 10; }); });
  go_on.release();
  needing.join();
  holder.join();
  EXPECT_EQ(ran, 10);
  EXPECT_TRUE(one.RunAside([&] { ++ran; }));
  EXPECT_EQ(ran, 11);
}

}  // namespace
}  // namespace plumtail::server
