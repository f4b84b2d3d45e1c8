#include "server/one_at_a_time.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace plumtail::server
