/*
 * Turns comma-separated text into rows and rows back into text. Reading cuts cells off the front
 * of one view of the text, while a line count runs along for errors. Each finished row goes to a
 * callback, and the overload that returns a vector is the same pass with a callback that copies
 * the rows. Writing quotes a cell that holds a comma, quote or line break.
 */
#include "base/formats/csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "base/text.h"

namespace plumtail {
namespace {

class CsvParser {
 public:
  CsvParser(std::string_view text, std::string_view source) : rest_(text), source_(source) {
    // A UTF-8 byte order mark would otherwise become part of the first header name.
    Take("\xEF\xBB\xBF");
  }

  void Rows(const std::function<void(CsvRow&)>& take) {
    std::optional<size_t> header;
    CsvRow row;
    while (!rest_.empty()) {
      if (TakeLineBreak()) continue;
      row.line = line_;
      row.cells.clear();
      do {
        // A comma at the very end still opens a cell: "a,b," gives three, the last one empty.
        row.cells.push_back(Take("\"") ? QuotedCell() : PlainCell());
      } while (Take(","));
      if (!rest_.empty() && !TakeLineBreak()) Fail(line_, "text follows a closing quote");
      if (header && row.cells.size() != *header) {
        Fail(row.line,
             fmt::format("the row has {} cells, but the header has {}", row.cells.size(), *header));
      }
      // Counted before the callback runs, as that may move the cells out.
      header = row.cells.size();
      take(row);
    }
  }

 private:
  bool Take(std::string_view start) {
    if (!rest_.starts_with(start)) return false;
    rest_.remove_prefix(start.size());
    return true;
  }

  bool TakeLineBreak() {
    // The pair is tried first, so that "\r\n" counts as one line and not two.
    if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
    ++line_;
    return true;
  }

  std::string PlainCell() {
    // Not find_first_of, which looks for each character among the three apart.
    const auto end =
        std::ranges::find_if(rest_, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
    const std::string_view cell = rest_.substr(0, end - rest_.begin());
    rest_.remove_prefix(cell.size());
    return std::string(cell);
  }

  std::string QuotedCell() {
    std::string cell;
    for (;;) {
      const size_t quote = rest_.find('"');
      // The count has not moved since the cell began, so this names the line of the opening quote.
      if (quote == std::string_view::npos) Fail(line_, "a quote is never closed");
      cell += rest_.substr(0, quote);
      rest_.remove_prefix(quote + 1);
      // A second quote right after the first stands for one: "a""b" is read as a"b.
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
  std::vector<CsvRow> rows;
  ParseCsv(text, source, [&](CsvRow& row) { rows.push_back(row); });
  return rows;
}

void ParseCsv(std::string_view text, std::string_view source,
              const std::function<void(CsvRow&)>& take) {
  CsvParser(text, source).Rows(take);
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
