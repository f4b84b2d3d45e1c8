/*
 * Holds the cells of the tables against a list of declarations. CheckColumns goes through the
 * groups of the list, and each declaration becomes a Kind: a test for one value, with the words
 * that describe it in a message. Cells that fail are gathered in Faults, so one run shows them
 * all, and so are tables and settings that do not exist. An unknown kind or column goes through
 * Fail instead and ends the run.
 */
#include "pack/columns.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace plumtail::pack {
namespace {

// Empty text is refused, which also rules out a lone "-" once Unsigned has taken the sign off.
bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Takes off one sign only, so "--5" leaves "-5" and fails IsDigits.
std::string_view Unsigned(std::string_view text) {
  return text.starts_with('-') ? text.substr(1) : text;
}

// As the game reads it: a 32-bit whole number.
std::optional<int32_t> Whole(std::string_view text) {
  // The digits are checked first so that forms such as "+5" or "5x" do not depend on what the
  // parser lets through. What remains for it is to refuse numbers that do not fit, such as
  // 2147483648.
  return IsDigits(Unsigned(text)) ? TryParseInt(text) : std::nullopt;
}

bool IsWhole(std::string_view text) { return Whole(text).has_value(); }

bool IsDecimal(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '.');
  // Digits are needed on both sides of the point: "-1.5" and "3" hold, ".5", "5." and "1.2.3" do
  // not.
  return parts.size() <= 2 && IsDigits(Unsigned(parts[0])) &&
         (parts.size() == 1 || IsDigits(parts[1]));
}

// A draw between the two ends, both included, which must run upwards. The game counts the numbers
// that it draws from in 32 bits too.
bool IsRange(std::string_view text) {
  const std::vector<std::string> ends = Split(text, '~');
  if (ends.size() > 2) return false;
  // A single number is both ends, so "5" is a range of one.
  const auto low = Whole(ends.front()), high = Whole(ends.back());
  // Subtracted in 64 bits, as the widest range would overflow 32. The count is the difference plus
  // one: 0~2147483646 holds 2147483647 numbers and passes, 0~2147483647 holds one more and fails.
  return low && high && *low <= *high && int64_t{*high} - *low < INT32_MAX;
}

// One declaration: <whole name="score, price"/>, <word name="new" is="y n"/> and so on. `except`
// names words that stand for nothing, and `list="yes"` takes a list of such values, split at
// commas.
class Kind {
 public:
  Kind(const XmlFile& list, pugi::xml_node declaration)
      : declaration_(declaration),
        words_(SplitWords(declaration.attribute("is").value())),
        except_(SplitWords(declaration.attribute("except").value())),
        is_list_(declaration.attribute("list").as_bool()) {
    const std::string_view name = declaration.name();
    if (name == "whole") {
      holds_ = [](std::string_view text) { return IsWhole(text); };
      what_ = "a whole number from -2147483648 to 2147483647";
    } else if (name == "decimal") {
      holds_ = [](std::string_view text) { return IsDecimal(text); };
      what_ = "a number";
    } else if (name == "range") {
      holds_ = [](std::string_view text) { return IsRange(text); };
      what_ =
          "a whole number, or a range \"a~b\" of two with a up to b and b - a below 2147483647, "
          "each from -2147483648 to 2147483647";
    } else if (name == "word" && !words_.empty()) {
      holds_ = [this](std::string_view text) { return std::ranges::count(words_, text) > 0; };
      what_ = fmt::format("one of {}", fmt::join(words_, ", "));
    } else {
      list.Fail(declaration, fmt::format("there is no kind <{}> of cell", name));
    }
  }

  // The test of a <word> keeps this object's address, so in a copy it would still look at the
  // first object's words. Deleting the copies leaves the class without moves as well.
  Kind(const Kind&) = delete;
  Kind& operator=(const Kind&) = delete;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Split at commas alone, so a name may contain blanks.
    for (const std::string& name : Split(declaration_.attribute("name").value(), ',')) {
      names.emplace_back(Trim(name));
    }
    return names;
  }

  // The fault in the cell, if there is one.
  std::optional<std::string> Fault(const std::string& cell) const {
    // Without list="yes" the cell is one value, commas and all, so "1,2" is no whole number.
    const std::vector<std::string> values = is_list_ ? Split(cell, ',') : std::vector{cell};
    for (const std::string& value : values) {
      // The excepted words are looked for in each value, so a list may mix them with proper ones.
      // Only the first value at fault is reported for a cell.
      if (holds_(Trim(value)) || std::ranges::count(except_, Trim(value))) continue;
      return fmt::format("\"{}\" is not {}", value, what_);
    }
    return std::nullopt;
  }

 private:
  pugi::xml_node declaration_;
  std::vector<std::string> words_;
  std::vector<std::string> except_;
  bool is_list_;
  std::function<bool(std::string_view)> holds_;
  std::string what_;
};

void CheckTable(const XmlFile& list, pugi::xml_node group, const Table& table, Faults& faults) {
  for (const pugi::xml_node declaration : group.children()) {
    const Kind kind(list, declaration);
    for (const std::string& column : kind.Names()) {
      // Looked up before the rows, so a misspelt column is found even in a table that has none.
      if (!table.HasColumn(column)) {
        list.Fail(declaration, fmt::format("{} has no column \"{}\"", table.where, column));
      }
      for (const Table::Row& row : table.rows) {
        if (const auto fault = kind.Fault(table.Cell(row, column))) {
          faults.Add(row.where, fmt::format("column \"{}\": {}", column, *fault));
        }
      }
    }
  }
}

void CheckSettings(const XmlFile& list, pugi::xml_node group, const Content& content,
                   Faults& faults) {
  for (const pugi::xml_node declaration : group.children()) {
    const Kind kind(list, declaration);
    for (const std::string& id : kind.Names()) {
      const Table::Row* row = content.FindSetting(id);
      if (!row) {
        faults.Add(list.Where(declaration), fmt::format("there is no setting \"{}\"", id));
        continue;
      }
      // at() finds its table here, because FindSetting has just returned a row of it.
      if (const auto fault = kind.Fault(content.tables.at("setting").Cell(*row, "value"))) {
        faults.Add(row->where, fmt::format("setting \"{}\": {}", id, *fault));
      }
    }
  }
}

}  // namespace

void CheckColumns(const XmlFile& list, const Content& content, Faults& faults) {
  for (const pugi::xml_node group : list.Root().children("columns")) {
    // One group may name several tables, and its declarations then apply to each of them.
    for (const std::string& name : SplitWords(group.attribute("of").value())) {
      const auto table = content.tables.find(name);
      if (table == content.tables.end()) {
        faults.Add(list.Where(group), fmt::format("there is no table \"{}\"", name));
        continue;
      }
      CheckTable(list, group, table->second, faults);
    }
  }
  for (const pugi::xml_node group : list.Root().children("settings")) {
    CheckSettings(list, group, content, faults);
  }
}

}  // namespace plumtail::pack
