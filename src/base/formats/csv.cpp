#include "base/formats/csv.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace plumtail {
namespace {

class CsvParser {
 public:
  CsvParser(std::string_view text, std::string_view source) : rest_(text), source_(source) {
    Take("\xEF\xBB\xBF");
  }

  std::vector<CsvRow> Rows() {
    std::vector<CsvRow> rows;
    while (!rest_.empty()) {
      if (TakeLineBreak()) continue;
      CsvRow row{.line = line_};
      do {
        row.cells.push_back(Take("\"") ? QuotedCell() : PlainCell());
      } while (Take(","));
      if (!rest_.empty() && !TakeLineBreak()) Fail(line_, "text follows a closing quote");
      if (!rows.empty() && row.cells.size() != rows[0].cells.size()) {
        Fail(row.line, fmt::format("the row has {} cells, but the header has {}", row.cells.size(),
                                   rows[0].cells.size()));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  bool Take(std::string_view start) {
    if (!rest_.starts_with(start)) return false;
    rest_.remove_prefix(start.size());
    return true;
  }

  bool TakeLineBreak() {
    if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
    ++line_;
    return true;
  }

  std::string PlainCell() {
    const std::string_view cell = rest_.substr(0, rest_.find_first_of(",\r\n"));
    rest_.remove_prefix(cell.size());
    return std::string(cell);
  }

  std::string QuotedCell() {
    std::string cell;
    for (;;) {
      const size_t quote = rest_.find('"');
      if (quote == std::string_view::npos) Fail(line_, "a quote is never closed");
      cell += rest_.substr(0, quote);
      rest_.remove_prefix(quote + 1);
      if (!Take("\"")) break;
      cell += '"';
    }
    line_ += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  [[noreturn]] void Fail(int line, std::string_view problem) const {
    throw FormatError(fmt::format("{}:{}: {}", source_, line, problem));
  }

  std::string_view rest_;
  std::string_view source_;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view source) {
  return CsvParser(text, source).Rows();
}

std::string WriteCsvRow(const std::vector<std::string>& cells) {
  std::vector<std::string> written;
  for (const std::string& cell : cells) {
    // A lone empty cell is quoted, or its row would read as a blank line.
    const bool quote =
        cell.find_first_of(",\"\r\n") != std::string::npos || (cell.empty() && cells.size() == 1);
    written.push_back(quote ? '"' + Replace(cell, "\"", "\"\"") + '"' : cell);
  }
  return Join(written, ",") + '\n';
}

}  // namespace plumtail
