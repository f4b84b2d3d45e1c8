/*
 * Joins containers into one vector and shuffles arrays and vectors in place with the engine's
 * random numbers.
 */
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/chance.h"

namespace plumtail {

inline namespace BrimArrayExtensions {

// Takes the first list by value, so the caller's own is untouched unless moved in; the others are
// appended from left to right.
template <typename T, typename... More>
std::vector<T> Concat(std::vector<T> first, const More&... more) {
  (first.insert(first.end(), std::begin(more), std::end(more)), ...);
  return first;
}

// In place, by as many random swaps as there are elements.
template <typename Array>
Array& ToShuffleArray(Array& array) {
  const int count = static_cast<int>(std::size(array));
  for (int swaps = 0; count > 1 && swaps < count; ++swaps) {
    // RandomInt excludes count, so both results are valid indices.
    const int a = RandomInt(0, count);
    const int b = RandomInt(0, count);
    if (a != b) std::swap(array[a], array[b]);
  }
  return array;
}

template <typename T>
std::vector<T>& ToShuffleList(std::vector<T>& list) {
  return ToShuffleArray(list);
}

}  // namespace BrimArrayExtensions

}  // namespace plumtail
