/*
 * Merges CSV files into tables and writes a plain CSV for each language a table is translated
 * into. AppendFile gathers the rows in the content's tables, each with the file and line it came
 * from for later error messages. WriteInLanguage then picks the columns for one language, and
 * PackTables adds every copy to two bundles and lists it in an index, which is packed last.
 */
#include "pack/tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/formats/csv.h"
#include "base/languages.h"
#include "base/text.h"

namespace plumtail::pack {
namespace {

void AppendFile(const Path& file, Table& table) {
  const std::string text = ReadSource(file);
  if (!IsValidUtf8(text)) throw ContentError(file, "is not UTF-8");
  const std::vector<CsvRow> rows = ParseCsv(text, file.string());
  if (rows.empty()) throw ContentError(file, "has no header");

  const auto where = [&](const CsvRow& row) {
    return fmt::format("{}:{}", file.string(), row.line);
  };
  // The first file sets the header, and later files must repeat it with the same columns in the
  // same order.
  if (table.columns.empty()) table = {where(rows[0]), rows[0].cells};
  if (table.columns != rows[0].cells) {
    throw ContentError(where(rows[0]), "the header differs from that of " + table.where);
  }
  for (size_t i = 1; i < rows.size(); ++i) table.rows.push_back({where(rows[i]), rows[i].cells});
}

bool IsTranslation(const std::string& column) { return Contains(column, "@"); }

// Translation columns are dropped and their cells take the plain column's place. For language xx,
// the columns id, name and name@xx give the header id,name with the names read from name@xx. A
// column without a translation keeps its own cells.
std::string WriteInLanguage(const Table& table, std::string_view language) {
  std::vector<std::string> header;
  std::vector<std::string> sources;
  for (const std::string& column : table.columns) {
    if (IsTranslation(column)) continue;
    const std::string translated = fmt::format("{}@{}", column, language);
    header.push_back(column);
    sources.push_back(table.HasColumn(translated) ? translated : column);
  }
  std::string text = WriteCsvRow(header);
  for (const Table::Row& row : table.rows) {
    std::vector<std::string> cells;
    for (const std::string& source : sources) cells.push_back(table.Cell(row, source));
    text += WriteCsvRow(cells);
  }
  return text;
}

}  // namespace

void PackTables(const Path& folder, Content& content) {
  for (const Path& file : FilesUnder(folder, ".csv")) {
    // The first part of the path names the table, so items.csv and items/swords.csv both go into
    // items.
    AppendFile(file, content.tables[file.lexically_relative(folder).begin()->stem()]);
  }

  const auto add = [&](const std::string& name, const std::string& csv, const std::string& where) {
    content.Add(std::string(kBuiltIn), {AssetKind::Table, "BrimDB/" + name + "_db", csv}, where);
    content.Add("data", {AssetKind::Table, name + "_db", csv}, where);
  };
  std::string list = "id,db_name\n";
  int count = 0;
  for (const auto& [name, table] : content.tables) {
    for (const std::string_view language : kLanguages) {
      const bool is_base = language == kBaseLanguage;
      // Without translation columns every copy would be the same, so only the base one is written.
      if (!is_base && std::ranges::none_of(table.columns, IsTranslation)) continue;
      const std::string copy = is_base ? name : fmt::format("{}_{}", name, language);
      add(copy, WriteInLanguage(table, language), table.where);
      // Ids count from 1 in the order of packing, so a new table or language can shift those after
      // it.
      list += WriteCsvRow({std::to_string(++count), copy});
    }
  }
  add("db_v3", list, folder);
}

}  // namespace plumtail::pack
