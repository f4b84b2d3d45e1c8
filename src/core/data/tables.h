#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"

namespace plumtail {

class Bundle;

// One table.
class BrimDataAssetDB {
 public:
  using Data = Row;

  // Throws FormatError.
  static BrimDataAssetDB FromCsv(const std::string& table, std::string_view csv);

  std::string DataAssetTypename;

  Rows& ParsedData() { return data_list_; }
  void Add(Row row) { data_list_.push_back(std::move(row)); }
  void Clear() { data_list_.clear(); }
  // The column names; none for a table without rows.
  std::vector<std::string> GetChunkNames() const;

 private:
  Rows data_list_;
};

// The store of all tables, as they are written: without the language overlay. Each is the built-in
// copy until a download replaces it. Queries scan the table and answer copies; what is needed often
// has a lookup in data/lookups.h.
class BrimDataAssetManager {
 public:
  using Name = std::string_view;
  // Cell texts, by row and column position.
  using Grid = std::vector<std::vector<std::string>>;

  static BrimDataAssetManager& Instance();

  // Empty when there is no such table.
  std::shared_ptr<BrimDataAssetDB> GetDB(Name table);
  // -1 when there is no such table.
  int32_t GetDBDataCount(Name table);
  // Takes the bundle's copy of the table, if it has one, and empties the one it replaces.
  void UpdateDB(const Bundle& bundle, Name table);

  // These find nothing in a table that does not exist.
  Rows FindData(Name table);
  Rows FindData(Name table, Name column, Name value);
  // The rows whose `column` is not `value`; and, in the longer form, whose `column2` is `value2`.
  Rows FindDataExcept(Name table, Name column, Name value);
  Rows FindDataExcept(Name table, Name column, Name value, Name column2, Name value2);
  int32_t FindDataCount(Name table, Name column, Name value);
  Grid FindDataArray(Name table);
  Grid FindDataArray(Name table, Name column, Name value);
  Grid FindDataArrayExcept(Name table, Name column, Name value);
  Grid FindDataArrayExcept(Name table, Name column, Name value, Name column2, Name value2);

  // These throw DataError for a table, row or column that does not exist.
  Row GetDataRow(Name table, Name id);
  std::string GetDataById(Name table, Name column, Name id);
  int32_t GetIntData(Name table, Name column, int32_t index);
  float GetFloatData(Name table, Name column, int32_t index);
  std::string GetStringData(Name table, Name column, int32_t index);
  bool GetBoolData(Name table, Name column, int32_t index);
  std::vector<int32_t> GetIntDataAll(Name table, Name column);
  std::vector<float> GetFloatDataAll(Name table, Name column);
  std::vector<std::string> GetStringDataAll(Name table, Name column);
  std::vector<bool> GetBoolDataAll(Name table, Name column);
  // The table's own cells, valid until it is replaced.
  std::vector<Chunk*> GetDataForEdit(Name table, Name column);

 private:
  BrimDataAssetManager() = default;

  Rows& RowsOf(Name table);
  const Row& RowAt(Name table, int32_t index);
  template <typename Test>
  Rows Filter(Name table, Test test);

  std::map<std::string, std::shared_ptr<BrimDataAssetDB>, std::less<>> cached_db_;
};

inline BrimDataAssetManager& Tables() { return BrimDataAssetManager::Instance(); }

}  // namespace plumtail
