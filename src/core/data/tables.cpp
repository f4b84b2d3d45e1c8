/*
 * Loads tables from CSV assets and answers queries on them. A query goes through GetDB, which
 * takes the table from the cache or else reads the built-in copy and caches it; UpdateDB puts a
 * bundle's copy in its place. The Find functions treat a missing table as empty, while the Get
 * functions for rows and cells go through RowsOf and throw. Cells stay text in the store and are
 * parsed by Row at the time of the query.
 */
#include "core/data/tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/formats/csv.h"
#include "engine/assets/bundle.h"

namespace plumtail {
namespace {

using Name = BrimDataAssetManager::Name;

[[noreturn]] void Fail(Name error, Name table, Name row) {
  throw DataError(
      fmt::format("BrimDataAssetComponent.DataAssetManager.Exception:{} (table \"{}\", row \"{}\")",
                  error, table, row));
}

// For the table "item", the folder "BrimDB/" gives the asset name "BrimDB/item_db". Null means
// that the bundle has no such asset; text that does not parse throws instead.
std::shared_ptr<BrimDataAssetDB> ReadTable(const Bundle& bundle, Name folder, Name table) {
  const TextAssetPtr asset = bundle.tables.Find(fmt::format("{}{}_db", folder, table));
  if (!asset) return nullptr;
  return std::make_shared<BrimDataAssetDB>(
      BrimDataAssetDB::FromCsv(std::string(table), asset->text));
}

// Neither holds for a row without the column.
bool Equals(const Row& row, Name column, Name value) {
  const Chunk* chunk = row.Find(column);
  return chunk && chunk->Value == value;
}
bool Differs(const Row& row, Name column, Name value) {
  const Chunk* chunk = row.Find(column);
  return chunk && chunk->Value != value;
}

template <typename Read>
auto ReadEach(const Rows& rows, Read read) {
  // decltype does not run the call, so an empty list is fine here. The lambdas return by value, so
  // the result holds copies, not references into the rows.
  std::vector<decltype(read(rows.front()))> values;
  for (const Row& row : rows) values.push_back(read(row));
  return values;
}

BrimDataAssetManager::Grid ToGrid(const Rows& rows) {
  return ReadEach(rows, [](const Row& row) { return row.ToStringList(); });
}

}  // namespace

// The first line names the columns and later lines become rows: after "id,prob", the line "7,20"
// gives the cells id = 7 and prob = 20.
BrimDataAssetDB BrimDataAssetDB::FromCsv(const std::string& table, std::string_view csv) {
  BrimDataAssetDB db;
  db.DataAssetTypename = table;
  const SharedName name = table;
  std::optional<std::vector<SharedName>> columns;
  ParseCsv(csv, table, [&](CsvRow& line) {
    if (!columns) {
      columns.emplace(line.cells.begin(), line.cells.end());
      return;
    }
    std::vector<Chunk> chunks;
    chunks.reserve(columns->size());
    for (size_t i = 0; i < columns->size(); ++i) {
      // Pairs by position, so a line needs at least as many cells as the header. The text is moved
      // out, and the line's cells must not be read afterwards.
      chunks.push_back({(*columns)[i], std::move(line.cells[i])});
    }
    db.Add(Row(name, std::move(chunks)));
  });
  return db;
}

std::vector<std::string> BrimDataAssetDB::GetChunkNames() const {
  std::vector<std::string> names;
  if (data_list_.empty()) return names;
  for (const Chunk& chunk : data_list_.front()) names.push_back(chunk.Name.str());
  return names;
}

BrimDataAssetManager& BrimDataAssetManager::Instance() {
  static BrimDataAssetManager instance;
  return instance;
}

std::shared_ptr<BrimDataAssetDB> BrimDataAssetManager::GetDB(Name table) {
  if (const auto cached = cached_db_.find(table); cached != cached_db_.end()) return cached->second;
  const auto db = ReadTable(Bundle::BuiltIn(), "BrimDB/", table);
  // A missing table is not remembered, so the next call looks for it again.
  if (db) cached_db_.emplace(table, db);
  return db;
}

int32_t BrimDataAssetManager::GetDBDataCount(Name table) {
  const auto db = GetDB(table);
  return db ? static_cast<int32_t>(db->ParsedData().size()) : -1;
}

void BrimDataAssetManager::UpdateDB(const Bundle& bundle, Name table) {
  // Read afresh each time, so that a table which is replaced twice never empties itself.
  const auto db = ReadTable(bundle, "", table);
  if (!db) return;
  // Parsing is done by now, so a FormatError leaves the old table in use. A table not cached
  // before has a null entry here and nothing to clear. Whoever still holds the old one finds it
  // empty rather than out of date.
  if (const auto old = std::exchange(cached_db_[std::string(table)], db)) old->Clear();
}

template <typename Test>
Rows BrimDataAssetManager::Filter(Name table, Test test) {
  Rows found;
  if (const auto db = GetDB(table)) {
    std::ranges::copy_if(db->ParsedData(), std::back_inserter(found), test);
  }
  return found;
}

Rows BrimDataAssetManager::FindData(Name table) {
  const auto db = GetDB(table);
  return db ? db->ParsedData() : Rows();
}

Rows BrimDataAssetManager::FindData(Name table, Name column, Name value) {
  return Filter(table, [&](const Row& row) { return Equals(row, column, value); });
}

// A row without the column is in neither this result nor that of FindData for the same value.
Rows BrimDataAssetManager::FindDataExcept(Name table, Name column, Name value) {
  return Filter(table, [&](const Row& row) { return Differs(row, column, value); });
}

Rows BrimDataAssetManager::FindDataExcept(Name table, Name column, Name value, Name column2,
                                          Name value2) {
  return Filter(table, [&](const Row& row) {
    return Differs(row, column, value) && Equals(row, column2, value2);
  });
}

int32_t BrimDataAssetManager::FindDataCount(Name table, Name column, Name value) {
  return static_cast<int32_t>(FindData(table, column, value).size());
}

auto BrimDataAssetManager::FindDataArray(Name table) -> Grid { return ToGrid(FindData(table)); }

auto BrimDataAssetManager::FindDataArray(Name table, Name column, Name value) -> Grid {
  return ToGrid(FindData(table, column, value));
}

auto BrimDataAssetManager::FindDataArrayExcept(Name table, Name column, Name value) -> Grid {
  return ToGrid(FindDataExcept(table, column, value));
}

auto BrimDataAssetManager::FindDataArrayExcept(Name table, Name column, Name value, Name column2,
                                               Name value2) -> Grid {
  return ToGrid(FindDataExcept(table, column, value, column2, value2));
}

// The reference outlives the local pointer because the cache shares ownership of what GetDB
// returns. It holds until UpdateDB replaces the table.
Rows& BrimDataAssetManager::RowsOf(Name table) {
  const auto db = GetDB(table);
  if (!db) ThrowMissingKey("the tables", table);
  return db->ParsedData();
}

const Row& BrimDataAssetManager::RowAt(Name table, int32_t index) {
  const Rows& rows = RowsOf(table);
  if (index < 0 || index >= std::ssize(rows)) Fail("out_of_range", table, std::to_string(index));
  return rows[index];
}

// The key is the first cell, whatever its column is called. If two rows share an id, the earlier
// one is returned.
Row BrimDataAssetManager::GetDataRow(Name table, Name id) {
  for (const Row& row : RowsOf(table)) {
    if (row.GetChunk(0).Value == id) return row;
  }
  Fail("data_not_found", table, id);
}

// Returns a copy, since the row it reads from is a temporary that dies here.
std::string BrimDataAssetManager::GetDataById(Name table, Name column, Name id) {
  return GetDataRow(table, id)[column];
}

int32_t BrimDataAssetManager::GetIntData(Name table, Name column, int32_t index) {
  return RowAt(table, index).Int(column);
}

float BrimDataAssetManager::GetFloatData(Name table, Name column, int32_t index) {
  return RowAt(table, index).Float(column);
}

std::string BrimDataAssetManager::GetStringData(Name table, Name column, int32_t index) {
  return RowAt(table, index)[column];
}

bool BrimDataAssetManager::GetBoolData(Name table, Name column, int32_t index) {
  return RowAt(table, index).Bool(column);
}

// Values stand in row order. One unreadable cell makes the whole call throw. A table without rows
// gives an empty list, and the column name is then not checked.
std::vector<int32_t> BrimDataAssetManager::GetIntDataAll(Name table, Name column) {
  return ReadEach(RowsOf(table), [&](const Row& row) { return row.Int(column); });
}

std::vector<float> BrimDataAssetManager::GetFloatDataAll(Name table, Name column) {
  return ReadEach(RowsOf(table), [&](const Row& row) { return row.Float(column); });
}

std::vector<std::string> BrimDataAssetManager::GetStringDataAll(Name table, Name column) {
  return ReadEach(RowsOf(table), [&](const Row& row) { return row[column]; });
}

std::vector<bool> BrimDataAssetManager::GetBoolDataAll(Name table, Name column) {
  return ReadEach(RowsOf(table), [&](const Row& row) { return row.Bool(column); });
}

// Writing through a pointer changes the store itself, so later queries see it. The cast is sound
// because RowsOf gives non-const rows.
std::vector<Chunk*> BrimDataAssetManager::GetDataForEdit(Name table, Name column) {
  std::vector<Chunk*> chunks;
  for (Row& row : RowsOf(table)) {
    chunks.push_back(const_cast<Chunk*>(&row.GetChunkByName(column)));
  }
  return chunks;
}

}  // namespace plumtail
