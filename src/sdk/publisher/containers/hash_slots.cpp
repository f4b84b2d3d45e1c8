/*
 * Chooses container capacities from a sorted list of primes that is built once, on first use.
 */
#include "sdk/publisher/containers/hash_slots.h"

#include <algorithm>
#include <vector>

namespace plumtail::HashHelpers {
namespace {

constexpr int32_t kLargestButOne = 2'050'765'853;
constexpr int32_t kLargest = 2'146'435'069;

// Tries every divisor up to the square root. The 64-bit type keeps the square from overflowing for
// numbers near the 32-bit limit.
bool IsPrime(int64_t number) {
  for (int64_t divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

// After the first few, each is about 1.2 times the one before.
std::vector<int32_t> MakePrimes() {
  std::vector<int32_t> primes = {3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239};
  // Adds a fifth, then walks up to a prime: 239 gives 286, and the next prime is 293. Stopping
  // below kLargestButOne leaves room for the two fixed entries at the end.
  for (int64_t next = primes.back(); (next += next / 5) < kLargestButOne;) {
    while (!IsPrime(next)) ++next;
    primes.push_back(static_cast<int32_t>(next));
  }
  primes.insert(primes.end(), {kLargestButOne, kLargest});
  return primes;
}

}  // namespace

int32_t GetPrime(int32_t min) {
  static const std::vector<int32_t> primes = MakePrimes();
  if (min < 0) throw std::invalid_argument("Arg_HTCapacityOverflow");
  // The search needs the list in ascending order. 0 gives 3 and 8 gives 11; a value above kLargest
  // is returned as it is.
  return min > kLargest ? min : *std::ranges::lower_bound(primes, min);
}

int32_t ExpandPrime(int32_t old) {
  if (old >= kLargest) throw std::invalid_argument("Arg_HTCapacityOverflow");
  // Jumps to kLargest before doubling could overflow. Otherwise 3 leads to GetPrime(6), which is
  // 7, and 7 leads to 17.
  return old > kLargest / 2 ? kLargest : GetPrime(2 * old);
}

}  // namespace plumtail::HashHelpers
