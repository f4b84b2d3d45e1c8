/*
 * Draws every number from one generator, which is created on first use; floats are drawn by way of
 * RandomInt.
 */
#include "engine/chance.h"

#include <cmath>
#include <random>

namespace plumtail {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void SeedChance(std::optional<uint64_t> seed) {
  Generator().seed(seed ? *seed : std::random_device{}());
}

int RandomInt(int low, int high) {
  return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Generator());
}

float RandomFloat(float a, float b) {
  // A float holds every whole number up to 2^24 exactly. The draw adds 1 because RandomInt leaves
  // out its upper end.
  constexpr int kSteps = 1 << 24;
  return std::lerp(a, b, static_cast<float>(RandomInt(0, kSteps + 1)) / kSteps);
}

}  // namespace plumtail
