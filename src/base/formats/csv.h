#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plumtail {

struct CsvRow {
  int line = 0;  // Where the row starts, from 1.
  std::vector<std::string> cells;
};

// Comma-separated rows, the header first. A cell in double quotes may hold commas, line breaks and
// doubled quotes. Blank lines are skipped. Throws FormatError, naming `source` and the line, for a
// stray quote or a row whose length is not the header's.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source);
// The same, one row at a time, the header first: `take` may move the cells out. For a large
// table, which it reads without keeping every row twice.
void ParseCsv(std::string_view text, std::string_view source,
              const std::function<void(CsvRow&)>& take);

// One row, with its line break.
std::string WriteCsvRow(const std::vector<std::string>& cells);

}  // namespace plumtail
