#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "drive/player.h"

namespace plumtail {

// Plays at random: mostly taps on what can be tapped, with drags, typing, back keys and skips.
class Monkey {
 public:
  Monkey(Player& player, uint64_t seed) : player_(player), chance_(seed) {}

  void Act();
  // Makes its way back to the home map with nothing over it, as a lost player would: with the
  // back key, the buttons that close and confirm, and now and then any button. Answers false
  // when the game quit on the way. Throws PlayError when home cannot be reached: a dead end.
  bool GoHome();

  // The home map shows, and nothing is in the way.
  static bool IsHome();

 private:
  int Below(size_t count);
  Vec2 Anywhere();
  Vec2 SomeButton();
  std::optional<Vec2> WayOut();
  // Where to tap a cat that hides on the home map, with nothing over it.
  std::optional<Vec2> HidingCat();

  Player& player_;
  // Its own, so that what it does never disturbs the game's draws.
  std::mt19937_64 chance_;
};

}  // namespace plumtail
