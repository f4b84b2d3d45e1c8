#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>

// The game's one source of chance, so that a run can be replayed from its seed. Main thread only.
namespace plumtail {

// Without a seed the generator seeds itself, as it does when this is never called.
void SeedChance(std::optional<uint64_t> seed);

// From `low` up to but not including `high`; `low` when there is nothing between them.
int RandomInt(int low, int high);

// Between the two, both included, whichever is the larger.
float RandomFloat(float a, float b);

template <typename List>
const auto& RandomElement(const List& list) {
  if (std::empty(list)) throw std::out_of_range("There is nothing to draw from");
  return *std::next(std::begin(list), RandomInt(0, static_cast<int>(std::size(list))));
}

}  // namespace plumtail
