/*
 * Checks that a table's texts exist in every language and keep their placeholders. A table with a
 * language column is checked by rows, and any other by columns named like name@language. Both ways
 * end in Compare, which sets one translation against its base text. Faults are collected rather
 * than thrown, so one run can report many.
 */
#include "pack/translations.h"

#include <fmt/format.h>

#include <set>

#include "base/languages.h"
#include "base/text.h"

namespace plumtail::pack {
namespace {

constexpr std::string_view kCatName = "[name]";

// The range covers whole Hangul syllables, not single letters of the alphabet.
bool HasKorean(std::string_view text) {
  return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) { return c >= U'가' && c <= U'힣'; });
}

bool IsBlank(std::string_view text) { return Trim(text).empty() || text == "-"; }

// The result is a set, so a translation may reorder or repeat placeholders: "{0} of {1}" matches
// "{1}: {0}". Doubled opening braces are removed first, so that an escaped brace does not start a
// placeholder. One that is never closed runs to the end of the text.
std::set<std::string> Placeholders(std::string_view written) {
  const std::string text = Replace(written, "{{", "");
  std::set<std::string> found;
  for (size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
    const std::string placeholder =
        text.substr(at, std::min(text.find('}', at), text.size()) - at + 1);
    // A choice of words is a language's own grammar, which the others need not have.
    if (!Contains(placeholder, "|")) found.insert(placeholder);
  }
  if (Contains(text, kCatName)) found.emplace(kCatName);
  return found;
}

void Compare(std::string_view base, std::string_view translation, std::string_view language,
             std::string_view what, const std::string& where, Faults& faults) {
  // Korean left in a translation counts as untranslated, even if only part of the text is. A blank
  // is accepted where the base is blank too.
  if ((IsBlank(translation) && !IsBlank(base)) || HasKorean(translation)) {
    faults.Add(where, fmt::format("\"{}\" is not translated into {}", what, language));
  } else if (Placeholders(translation) != Placeholders(base)) {
    faults.Add(where, fmt::format("the placeholders of \"{}\" differ in {}", what, language));
  }
}

void CheckColumn(const Table& table, const std::string& column, Faults& faults) {
  const auto translated = [&](std::string_view language) {
    return fmt::format("{}@{}", column, language);
  };
  // A column counts as text if it has a translation in at least one language, or Korean in a row
  // that does not stand for a language. Once it does, every language but the base needs a column,
  // while columns of numbers or ids pass unchecked.
  const bool is_text =
      std::ranges::any_of(kLanguages,
                          [&](auto name) { return table.HasColumn(translated(name)); }) ||
      std::ranges::any_of(table.rows, [&](const Table::Row& row) {
        // A row that stands for a language is written in that language.
        return HasKorean(table.Cell(row, column)) && !IsLanguage(row.cells[0]);
      });
  for (const std::string_view language : kLanguages) {
    if (!is_text || language == kBaseLanguage) continue;
    if (!table.HasColumn(translated(language))) {
      faults.Add(table.where, fmt::format("the column \"{}\" is missing", translated(language)));
      continue;
    }
    for (const Table::Row& row : table.rows) {
      Compare(table.Cell(row, column), table.Cell(row, translated(language)), language, column,
              row.where, faults);
    }
  }
}

// For the tables that give each language of a text a row of its own.
void CheckRows(const Table& table, Faults& faults) {
  std::map<std::string, std::map<std::string_view, const Table::Row*>> texts;
  for (const Table::Row& row : table.rows) {
    // The emplace fails on a repeated key and language, so the first row is kept and the later one
    // reported.
    if (!texts[table.Cell(row, "key")].emplace(table.Cell(row, "language"), &row).second) {
      faults.Add(row.where, "the key is repeated in this language");
    }
  }
  for (const auto& [key, rows] : texts) {
    for (const std::string_view language : kLanguages) {
      if (!rows.contains(language)) {
        // The missing row has no place of its own, so the fault points at one the key does have.
        // There is always one, since a key enters the map together with a row.
        faults.Add(rows.begin()->second->where,
                   fmt::format("\"{}\" is not translated into {}", key, language));
      } else if (language != kBaseLanguage && rows.contains(kBaseLanguage)) {
        const Table::Row& row = *rows.at(language);
        Compare(table.Cell(*rows.at(kBaseLanguage), "text"), table.Cell(row, "text"), language, key,
                row.where, faults);
      }
    }
  }
}

}  // namespace

void CheckTranslations(const Table& table, Faults& faults) {
  if (table.HasColumn("language")) return CheckRows(table, faults);
  for (const std::string& column : table.columns) {
    const std::vector<std::string> halves = Split(column, '@');
    if (halves.size() == 1) {
      CheckColumn(table, column, faults);
    } else if (!table.HasColumn(halves[0]) || !IsLanguage(halves[1])) {
      // Only the name of a translation column is checked here. Its cells are compared when the
      // plain column has its turn.
      faults.Add(table.where, fmt::format("\"{}\" names no column or no language", column));
    }
  }
}

}  // namespace plumtail::pack
