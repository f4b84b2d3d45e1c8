#pragma once

#include <cstdint>
#include <random>

#include "drive/player.h"

namespace plumtail {

// Plays at random: mostly taps on what can be tapped, with drags, typing, back keys and skips.
class Monkey {
 public:
  Monkey(Player& player, uint64_t seed) : player_(player), chance_(seed) {}

  void Act();

 private:
  int Below(size_t count);
  Vec2 Anywhere();
  Vec2 SomeButton();

  Player& player_;
  // Its own, so that what it does never disturbs the game's draws.
  std::mt19937_64 chance_;
};

}  // namespace plumtail
