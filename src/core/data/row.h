#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace plumtail {

// The game data lacks something, or holds something unreadable. The message says what and where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A whole number, or two joined by "~".
struct IntRange {
  int32_t low = 0;
  int32_t high = 0;

  // Spaces are ignored. Throws FormatError.
  static IntRange Parse(std::string_view text);
  // Any number from low to high, both included.
  int32_t Draw() const;
};

// The name of a column or a table, kept once for the process: the same few names recur in every
// row and cell, which would otherwise each hold a copy.
// It stands in for text both ways, as a std::string would.
class SharedName {
 public:
  SharedName() : name_(&kEmpty) {}
  SharedName(std::string_view name);
  SharedName(const std::string& name) : SharedName(std::string_view(name)) {}
  SharedName(const char* name) : SharedName(std::string_view(name)) {}

  const std::string& str() const { return *name_; }
  operator std::string_view() const { return *name_; }
  friend bool operator==(const SharedName& name, std::string_view text) {
    return *name.name_ == text;
  }

 private:
  static inline const std::string kEmpty;
  const std::string* name_;
};

// One cell. Whatever it means, it holds text. The readers throw DataError.
struct Chunk {
  SharedName Name;
  std::string Value;

  int32_t Int() const;
  // Also as a spreadsheet writes it: "1,000.5", "(2)", "3-".
  float Float() const;
  bool Bool() const;
  IntRange Range() const;
};

// One row of a table: its cells in column order, the key first. A missing or unreadable cell is a
// DataError that names the table, the row and the column.
class Row {
 public:
  Row() = default;
  Row(SharedName table, std::vector<Chunk> chunks);

  const std::string& operator[](std::string_view column) const {
    return GetChunkByName(column).Value;
  }
  int32_t Int(std::string_view column) const;
  float Float(std::string_view column) const;
  bool Bool(std::string_view column) const;
  IntRange Range(std::string_view column) const;
  // For showing: every "[/]" is a line break.
  std::string Lines(std::string_view column) const;
  // The pieces between commas, without spaces.
  std::vector<std::string> List(std::string_view column) const;

  bool Has(std::string_view column) const { return Find(column) != nullptr; }
  // Null when the row has no such column.
  const Chunk* Find(std::string_view column) const;
  Chunk* Find(std::string_view column);
  // Changes a cell, or adds it at the end.
  void Set(std::string_view column, std::string value);

  int32_t Length() const { return static_cast<int32_t>(chunks_.size()); }
  const Chunk& GetChunk(int32_t index) const;
  const Chunk& GetChunkByName(std::string_view column) const;
  std::vector<std::string> ToStringList() const;
  auto begin() const { return chunks_.begin(); }
  auto end() const { return chunks_.end(); }

  // For writing a row: make empty cells, then fill them in order.
  void SetDataSize(int32_t size);
  void AddChunk(SharedName name, std::string value);

  [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

 private:
  template <typename T>
  T Read(std::string_view column, T (Chunk::*reader)() const) const;

  SharedName table_;
  std::vector<Chunk> chunks_;
  int32_t index_ = 0;  // Of the cell that AddChunk fills next.
};

// Rows in table order. A query that finds nothing answers an empty list.
using Rows = std::vector<Row>;

[[noreturn]] void ThrowMissingKey(std::string_view lookup, std::string_view key);

// Game data by id, walked as (id, value) pairs in table order. An id may be given as a number.
template <typename Value>
class Lookup {
 public:
  // The name is for errors.
  explicit Lookup(std::string name) : name_(std::move(name)) {}

  // An unknown id is a DataError.
  const Value& operator[](std::string_view id) const {
    const Value* found = Find(id);
    if (!found) ThrowMissingKey(name_, id);
    return *found;
  }
  const Value& operator[](int32_t id) const { return (*this)[std::to_string(id)]; }

  // Null for an unknown id.
  const Value* Find(std::string_view id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
  }
  const Value* Find(int32_t id) const { return Find(std::to_string(id)); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }

  // False, changing nothing, when the id is taken.
  bool Add(const std::string& id, Value value) {
    return entries_.try_emplace(id, std::move(value)).second;
  }
  // The id's value, which starts empty.
  Value& Entry(const std::string& id) { return entries_[id]; }
  void Clear() { entries_.clear(); }

 private:
  std::string name_;
  OrderedMap<std::string, Value> entries_;
};

}  // namespace plumtail
