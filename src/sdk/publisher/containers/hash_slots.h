#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

// What the serializable containers share.
namespace plumtail {

namespace HashHelpers {
// The first capacity of the table that is not below `min`. A negative one throws.
int32_t GetPrime(int32_t min);
// The capacity that follows a full one.
int32_t ExpandPrime(int32_t old);
inline int32_t GetMinPrime() { return GetPrime(0); }
}  // namespace HashHelpers

// A container's capacity, which follows the table of primes, and its count of changes.
class SlotBook {
 public:
  int32_t Capacity() const { return capacity_; }

 protected:
  SlotBook(int32_t capacity, bool forceSize)
      : capacity_(forceSize && capacity >= 0 ? capacity : HashHelpers::GetPrime(capacity)) {}

  void MakeRoomAfter(size_t used) {
    if (used >= static_cast<size_t>(capacity_)) capacity_ = HashHelpers::ExpandPrime(capacity_);
  }
  void RequireVersion(int64_t seen) const {
    if (seen != version) throw std::logic_error("InvalidOperation_EnumFailedVersion");
  }

  int32_t capacity_;
  int64_t version = 0;
};

// Writes the items to consecutive places of `array`, or else none of them.
template <typename Items, typename Array>
void CopyItemsTo(const Items& items, int32_t count, Array& array, int32_t index) {
  if (index < 0 || index > std::ssize(array)) throw std::out_of_range("ArgumentOutOfRange_Index");
  if (std::ssize(array) - index < count) throw std::invalid_argument("Arg_ArrayPlusOffTooSmall");
  for (const auto& item : items) array[index++] = item;
}

}  // namespace plumtail
