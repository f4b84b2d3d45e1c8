#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plumtail {

// A map that is walked in the order in which its keys were first inserted. As with a vector,
// inserting or erasing invalidates references. Keys must not be changed through an iterator.
// Finding and inserting take the same time however large it grows; text keys are found by views.
template <typename Key, typename Value>
class OrderedMap {
  struct Hash {
    using is_transparent = void;
    template <typename K>
    size_t operator()(const K& key) const {
      if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::hash<std::string_view>()(key);
      } else {
        return std::hash<K>()(key);
      }
    }
  };

 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  template <typename K>
  iterator find(const K& key) {
    return begin() + PositionOf(key);
  }
  template <typename K>
  const_iterator find(const K& key) const {
    return begin() + PositionOf(key);
  }
  template <typename K>
  bool contains(const K& key) const {
    return positions_.contains(key);
  }
  template <typename K>
  Value& at(const K& key) {
    return entries_.at(PositionOf(key)).second;
  }
  template <typename K>
  const Value& at(const K& key) const {
    return entries_.at(PositionOf(key)).second;
  }

  // Leaves an existing entry as it is; the flag tells whether the key was new.
  template <typename... Arguments>
  std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
    if (const auto found = find(key); found != end()) return {found, false};
    entries_.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
    positions_.emplace(entries_.back().first, entries_.size() - 1);
    return {end() - 1, true};
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <typename K>
  bool erase(const K& key) {
    const auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    const size_t erased = found->second;
    positions_.erase(found);
    entries_.erase(begin() + erased);
    for (auto& entry : positions_) {
      if (entry.second > erased) --entry.second;
    }
    return true;
  }
  void clear() {
    entries_.clear();
    positions_.clear();
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  template <typename K>
  size_t PositionOf(const K& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? entries_.size() : found->second;
  }

  std::vector<value_type> entries_;
  std::unordered_map<Key, size_t, Hash, std::equal_to<>> positions_;
};

}  // namespace plumtail
