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

// A hash map with many values to a key, from which nothing is ever removed.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>,
          typename Comparer = std::equal_to<TKey>>
class SerializableLookup : public SlotBook {
 public:
  // One key's values, oldest first. Reading them throws std::logic_error once the lookup has
  // changed.
  class LookupCollection {
   public:
    LookupCollection(const SerializableLookup& lookup, TKey key)
        : Key(std::move(key)),
          lookup_(&lookup),
          version_(lookup.version),
          slots_(lookup.SlotsOf(Key)) {}

    TKey Key;

    int32_t Count() const { return static_cast<int32_t>(slots_.size()); }
    auto Values() const& {
      return slots_ | std::views::transform([this](int32_t slot) -> const TValue& {
               lookup_->RequireVersion(version_);
               return lookup_->slots_[slot].second;
             });
    }
    // The view would outlive its collection.
    void Values() && = delete;
    bool Contains(const TValue& value) const { return std::ranges::count(Values(), value) > 0; }
    template <typename Array>
    void CopyTo(Array& array, int32_t arrayIndex) const {
      CopyItemsTo(Values(), Count(), array, arrayIndex);
    }

   private:
    const SerializableLookup* lookup_;
    int64_t version_;
    std::vector<int32_t> slots_;
  };

  explicit SerializableLookup(int32_t capacity = 0, bool forceSize = false)
      : SlotBook(capacity, forceSize) {}

  // Of values, not of keys.
  int32_t Count() const { return static_cast<int32_t>(slots_.size()); }
  bool Contains(const TKey& key) const { return slots_of_.contains(key); }
  LookupCollection operator[](const TKey& key) const { return {*this, key}; }
  // The value that was added last.
  std::optional<TValue> TryGetValue(const TKey& key) const {
    return Contains(key) ? std::optional(slots_[slots_of_.at(key).back()].second) : std::nullopt;
  }
  // The key's slots, newest first.
  std::vector<int32_t> FindEntries(const TKey& key) const {
    std::vector<int32_t> slots = SlotsOf(key);
    std::ranges::reverse(slots);
    return slots;
  }
  // In the order in which their keys first came.
  std::vector<LookupCollection> Groupings() const {
    std::vector<LookupCollection> groups;
    for (int32_t slot = 0; slot < Count(); ++slot) {
      const TKey& key = slots_[slot].first;
      if (slots_of_.at(key).front() == slot) groups.emplace_back(*this, key);
    }
    return groups;
  }

  void Add(const TKey& key, TValue value) {
    MakeRoomAfter(slots_.size());
    slots_of_[key].push_back(Count());
    slots_.emplace_back(key, std::move(value));
    ++version;
  }
  void Clear() {
    if (slots_.empty()) return;
    slots_.clear();
    slots_of_.clear();
    ++version;
  }
  // Also brings each key's values together.
  void TrimExcess() {
    SerializableLookup trimmed(Count(), true);
    for (const LookupCollection& group : Groupings()) {
      for (const TValue& value : group.Values()) trimmed.Add(group.Key, value);
    }
    trimmed.version = version + 1;
    *this = std::move(trimmed);
  }

 private:
  std::vector<int32_t> SlotsOf(const TKey& key) const {
    return Contains(key) ? slots_of_.at(key) : std::vector<int32_t>();
  }

  std::vector<std::pair<TKey, TValue>> slots_;
  std::unordered_map<TKey, std::vector<int32_t>, Hash, Comparer> slots_of_;
};

using TestLookup = SerializableLookup<std::string, int32_t>;

}  // namespace plumtail
