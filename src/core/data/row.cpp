/*
 * Turns the text cells of game tables into numbers, flags, ranges and lists, and reports what
 * cannot be read. Row's typed readers pass through Row::Read, which finds the cell by column name,
 * lets Chunk parse it, and on failure rethrows through Row::Fail with the table, row and column
 * added. Column and table names live in one process-wide set behind a mutex, into which SharedName
 * points.
 */
#include "core/data/row.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/extensions/string_extensions.h"
#include "engine/chance.h"

namespace plumtail {
namespace {

constexpr std::string_view kChunkError = "BrimDataAssetComponent.DataAssetDB.Data.Chunk.Exception:";

template <typename T>
T Require(std::optional<T> value, const Chunk& chunk, std::string_view error) {
  if (!value) throw DataError(fmt::format("{}{} in \"{}\"", kChunkError, error, chunk.Value));
  return *value;
}

// A cell's number may also have a currency sign, its sign after it, or parentheses for a minus.
std::optional<float> TryParseSpreadsheetNumber(std::string_view text) {
  // Trimming comes after the sign is removed, so that a space next to the sign goes too.
  std::string number(Trim(Replace(text, "¤", "")));
  if (number.starts_with('(') && number.ends_with(')')) {
    // "(2)" becomes "-2". Both tests together need two characters, so size() - 2 cannot wrap.
    number = "-" + number.substr(1, number.size() - 2);
  } else if (number.ends_with('-') || number.ends_with('+')) {
    std::ranges::rotate(number, number.end() - 1);
  }
  return TryToSingle(number);
}

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

}  // namespace

SharedName::SharedName(std::string_view name) {
  // Rows may be made on any thread.
  static std::mutex guard;
  // A node-based set keeps its elements in place when it grows, and nothing is erased here, so the
  // pointers handed out stay valid.
  static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
  const std::lock_guard lock(guard);
  auto found = names.find(name);
  if (found == names.end()) found = names.emplace(name).first;
  name_ = &*found;
}

// "3~5" gives 3 and 5. Without "~" there is one piece, both first and last, so "4" gives 4 and 4.
IntRange IntRange::Parse(std::string_view text) {
  const std::vector<std::string> ends = Split(ToReplaceNoneSpace(text), '~');
  if (ends.size() > 2) throw FormatError(fmt::format("\"{}\" is not a range", text));
  return {ParseInt(ends.front()), ParseInt(ends.back())};
}

// RandomInt leaves out its upper bound, hence the + 1: for 3~5 it yields 0 to 2, and the result is
// 3 to 5.
int32_t IntRange::Draw() const { return low + RandomInt(0, high - low + 1); }

int32_t Chunk::Int() const { return Require(TryParseInt(Value), *this, "parse_int_error"); }

float Chunk::Float() const {
  return Require(TryParseSpreadsheetNumber(Value), *this, "parse_float_error");
}

bool Chunk::Bool() const { return Require(TryParseBool(Value), *this, "parse_bool_error"); }

IntRange Chunk::Range() const {
  try {
    return IntRange::Parse(Value);
  } catch (const FormatError&) {
    // Row::Read catches DataError alone, so a FormatError would pass it without gaining the table,
    // row and column.
    throw DataError(fmt::format("\"{}\" is neither a whole number nor a range", Value));
  }
}

// chunks_ is declared before index_, so Length() already counts the new cells. The index thus
// starts past the last one, and AddChunk throws until SetDataSize makes room.
Row::Row(SharedName table, std::vector<Chunk> chunks)
    : table_(table), chunks_(std::move(chunks)), index_(Length()) {}

template <typename T>
T Row::Read(std::string_view column, T (Chunk::*reader)() const) const {
  // Outside the try, because a missing column already fails with its place, which would otherwise
  // be added twice.
  const Chunk& chunk = GetChunkByName(column);
  try {
    return (chunk.*reader)();
  } catch (const DataError& error) {
    Fail(column, error.what());
  }
}

int32_t Row::Int(std::string_view column) const { return Read(column, &Chunk::Int); }
float Row::Float(std::string_view column) const { return Read(column, &Chunk::Float); }
bool Row::Bool(std::string_view column) const { return Read(column, &Chunk::Bool); }
IntRange Row::Range(std::string_view column) const { return Read(column, &Chunk::Range); }

std::string Row::Lines(std::string_view column) const { return ToReplaceNewline((*this)[column]); }

std::vector<std::string> Row::List(std::string_view column) const {
  return Split(ToReplaceNoneSpace((*this)[column]), ',');
}

const Chunk* Row::Find(std::string_view column) const {
  for (const Chunk& chunk : chunks_) {
    if (chunk.Name == column) return &chunk;
  }
  return nullptr;
}

Chunk* Row::Find(std::string_view column) {
  // std::as_const picks the const overload; without it this would call itself forever.
  return const_cast<Chunk*>(std::as_const(*this).Find(column));
}

void Row::Set(std::string_view column, std::string value) {
  if (Chunk* chunk = Find(column)) {
    chunk->Value = std::move(value);
  } else {
    // Growing may move the cells, so a pointer from Find must not be kept across this.
    chunks_.push_back({column, std::move(value)});
  }
}

const Chunk& Row::GetChunk(int32_t index) const {
  if (index < 0 || index >= Length()) Fail(std::to_string(index), "overflow_index:'arg_index'");
  return chunks_[index];
}

const Chunk& Row::GetChunkByName(std::string_view column) const {
  const Chunk* chunk = Find(column);
  if (!chunk) Fail(column, fmt::format("{}chunk_not_exist", kChunkError));
  return *chunk;
}

std::vector<std::string> Row::ToStringList() const {
  std::vector<std::string> values;
  for (const Chunk& chunk : chunks_) values.push_back(chunk.Value);
  return values;
}

// Drops the old cells. After SetDataSize(2), two AddChunk calls fit and a third throws
// std::out_of_range.
void Row::SetDataSize(int32_t size) {
  chunks_.assign(size, {});
  index_ = 0;
}

void Row::AddChunk(SharedName name, std::string value) {
  chunks_.at(index_) = {name, std::move(value)};
  ++index_;
}

void Row::Fail(std::string_view column, std::string_view problem) const {
  throw DataError(fmt::format("{} (table \"{}\", row \"{}\", column \"{}\")", problem, table_,
                              chunks_.empty() ? "" : chunks_.front().Value, column));
}

void ThrowMissingKey(std::string_view lookup, std::string_view key) {
  throw DataError(fmt::format("there is no \"{}\" in {}", key, lookup));
}

}  // namespace plumtail
