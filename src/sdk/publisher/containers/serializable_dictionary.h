/*
 * Keeps the pairs in a vector of slots and a hash index from each key to its slot. Removing a pair
 * empties its slot but moves no other, and the free list remembers the gap for the next new key. A
 * walk goes through the vector and skips the gaps. Every change raises `version`, which a walk
 * compares with the number it started from.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/publisher/containers/hash_slots.h"

namespace plumtail {

// A hash map that is walked in the order of its slots. A new element takes the slot that was freed
// last. A walk throws std::logic_error once the map has changed under it.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>,
          typename Comparer = std::equal_to<TKey>>
class SerializableDictionary : public SlotBook {
 public:
  using Pair = std::pair<TKey, TValue>;

  class Enumerator {
   public:
    using value_type = Pair;
    using difference_type = std::ptrdiff_t;

    explicit Enumerator(const SerializableDictionary& map) : map_(&map), version_(map.version) {
      SkipFree();
    }
    const Pair& operator*() const {
      // The version is checked first, because after a change slot_ may point at a gap or past the
      // end.
      map_->RequireVersion(version_);
      if (*this == std::default_sentinel)
        throw std::logic_error("InvalidOperation_EnumOpCantHappen");
      return *map_->slots_[slot_];
    }
    Enumerator& operator++() {
      map_->RequireVersion(version_);
      ++slot_;
      SkipFree();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return slot_ >= map_->slots_.size(); }

   private:
    // Stops at a filled slot or at the end. Both the constructor and the increment call it, so a
    // walk never rests on a gap.
    void SkipFree() {
      while (*this != std::default_sentinel && !map_->slots_[slot_]) ++slot_;
    }

    const SerializableDictionary* map_;
    int64_t version_;
    size_t slot_ = 0;
  };

  // The capacity is a number kept for callers; no memory is reserved for it. Asking for 8 gives
  // 11, or exactly 8 with forceSize.
  explicit SerializableDictionary(int32_t capacity = 0, bool forceSize = false)
      : SlotBook(capacity, forceSize) {}

  Enumerator begin() const { return Enumerator(*this); }
  std::default_sentinel_t end() const { return {}; }
  // The view reads this map as it is walked, so it must not outlive the map, and a change in the
  // middle makes it throw.
  auto Keys() const { return *this | std::views::keys; }
  auto Values() const { return *this | std::views::values; }

  int32_t Count() const { return static_cast<int32_t>(slot_of_.size()); }
  bool ContainsKey(const TKey& key) const { return slot_of_.contains(key); }
  // Walks all the values, so it takes time in proportion to the size, unlike the lookups by key.
  bool ContainsValue(const TValue& value) const { return std::ranges::count(Values(), value) > 0; }
  // A missing key gives an empty optional, which equals no value, so no separate test is needed.
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }

  // Throws std::out_of_range for a missing key.
  const TValue& operator[](const TKey& key) const { return slots_[slot_of_.at(key)]->second; }
  std::optional<TValue> TryGetValue(const TKey& key) const {
    return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
  }
  template <typename Array>
  void CopyTo(Array& array, int32_t index) const {
    CopyItemsTo(*this, Count(), array, index);
  }

  void Add(const TKey& key, TValue value) {
    // Tested before a slot is taken, so a duplicate leaves the map as it was.
    if (ContainsKey(key)) throw std::invalid_argument("Argument_AddingDuplicate");
    const size_t slot = TakeSlot();
    slots_[slot].emplace(key, std::move(value));
    slot_of_.emplace(key, slot);
    ++version;
  }
  void Set(const TKey& key, TValue value) {
    if (!ContainsKey(key)) return Add(key, std::move(value));
    slots_[slot_of_.at(key)]->second = std::move(value);
    // Replacing a value also counts as a change, so even Set() on a present key ends the walks
    // under way.
    ++version;
  }

  bool Remove(const TKey& key) {
    const auto found = slot_of_.extract(key);
    if (!found) return false;
    slots_[found.mapped()].reset();
    // The gap must be listed here, or its slot would stay empty until Clear() or TrimExcess().
    // With a, b and c in slots 0 to 2, removing a and then c lets the next new key take slot 2 and
    // the one after it slot 0.
    freeList.push_back(found.mapped());
    ++version;
    return true;
  }
  // Only when the value matches too.
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

  void Clear() {
    // With no slots there is nothing to change, so walks stay valid. Otherwise the slots go, but
    // Capacity() stays.
    if (slots_.empty()) return;
    slots_.clear();
    slot_of_.clear();
    freeList.clear();
    ++version;
  }
  void TrimExcess() {
    std::erase(slots_, std::nullopt);
    // Closing the gaps moves the pairs down, in unchanged order, so each key's index must be
    // written again. The old free indices mean nothing afterwards and are dropped.
    for (size_t slot = 0; slot < slots_.size(); ++slot) slot_of_[slots_[slot]->first] = slot;
    freeList.clear();
    // This need not be a prime. The next new key finds the map full and returns to the table: 5
    // pairs lead to GetPrime(10), which is 11.
    capacity_ = Count();
    ++version;
  }

 private:
  size_t TakeSlot() {
    if (freeList.empty()) {
      // Comes before the vector grows, so when the capacity can't be raised the exception leaves
      // the slots untouched.
      MakeRoomAfter(slots_.size());
      slots_.emplace_back();
      return slots_.size() - 1;
    }
    const size_t slot = freeList.back();
    freeList.pop_back();
    return slot;
  }

  std::vector<std::optional<Pair>> slots_;
  std::unordered_map<TKey, size_t, Hash, Comparer> slot_of_;
  // The empty slots, last freed at the back. An index is in here exactly while its slot holds no
  // pair and no key points to it.
  std::vector<size_t> freeList;
};

using TestDictionary = SerializableDictionary<std::string, int32_t>;

}  // namespace plumtail
