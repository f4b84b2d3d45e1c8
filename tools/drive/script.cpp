/*
 * Turns a script into lines of words, each with the place it was written at. Append puts an
 * included file's lines where the include stands, by calling itself.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "base/settings.h"
#include "base/text.h"

namespace plumtail {
namespace {

constexpr int kDeepestInclude = 16;

// Quotes keep blanks inside a word, and a # where a word would begin ends the line: say "two
// words" # aside gives two words.
std::vector<std::string> WordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
    words.push_back(word);
  }
  return words;
}

void Append(const std::string& text, const Path& source, int depth,
            std::vector<ScriptLine>& lines) {
  int number = 0;
  for (const std::string& written : Split(text, '\n')) {
    ScriptLine line{fmt::format("{}:{}", source.string(), ++number), WordsOf(written)};
    if (line.words.empty()) continue;
    if (line.words[0] != "include") {
      lines.push_back(std::move(line));
      continue;
    }
    const Path file = source.parent_path() / line.words.back();
    const auto included = ReadFile(file);
    // The depth limit makes a file that includes itself end in an error instead of endless
    // recursion.
    if (!included || depth > kDeepestInclude) {
      throw SetupError(fmt::format("{}: cannot include {}", line.where, file.string()));
    }
    Append(*included, file, depth + 1, lines);
  }
}

}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& text, const Path& source) {
  std::vector<ScriptLine> lines;
  Append(text, source, 0, lines);
  return lines;
}

}  // namespace plumtail
