/*
 * Maps a device's locale to an English language name, and that name to its number. Both lookups
 * scan kDeviceLanguages, where the order of rows sets the numbers, so a row inserted or moved
 * renumbers those after it. The names returned are views of string literals and stay valid.
 */
#include "base/device_languages.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"

namespace plumtail {
namespace {

// `codes` holds language codes separated by spaces, so that several can share a name: "no", "nb"
// and "nn" all give "Norwegian".
struct DeviceLanguage {
  std::string_view name;
  std::string_view codes;
};

// A language's place is its number on the wire.
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no nb nn"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr hr bs"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", ""},
    {"ChineseTraditional", ""},
};

bool IsAmong(std::string_view words, std::string_view word) {
  return std::ranges::count(SplitWords(words), word) > 0;
}

}  // namespace

std::string_view DeviceLanguageOf(std::string_view code, std::string_view country) {
  // Must come before the table, where "zh" gives plain "Chinese", the answer for other countries.
  // The two names given here have rows without codes, which exist for their numbers.
  if (code == "zh" && IsAmong("CN SG", country)) return "ChineseSimplified";
  if (code == "zh" && IsAmong("TW HK MO", country)) return "ChineseTraditional";
  for (const auto& [name, codes] : kDeviceLanguages) {
    if (IsAmong(codes, code)) return name;
  }
  return "Unknown";
}

int32_t DeviceLanguageNumber(std::string_view name) {
  // A name that is not found gives the end of the table, hence 42, one past "ChineseTraditional"
  // at 41. Another row would raise that number too.
  const auto found = std::ranges::find(kDeviceLanguages, name, &DeviceLanguage::name);
  return static_cast<int32_t>(found - std::begin(kDeviceLanguages));
}

}  // namespace plumtail
