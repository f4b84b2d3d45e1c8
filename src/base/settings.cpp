/*
 * Loads the settings from a JSON file and refuses a faulty one with a SetupError that names the
 * file and what is wrong. The reader parses the whole file on construction, then hands out one
 * checked value per call. Each lookup also records its key, and the last step compares the file's
 * keys with that record, so it has to follow every read.
 */
#include "base/settings.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "base/cipher.h"
#include "base/languages.h"
#include "base/text.h"

namespace plumtail {
namespace {

// "line 3, column 1: " and what the parser found wrong there, at the last character that it read
// or just past the end. The parser counts bytes; the column counts characters, as an editor does.
std::string Fault(std::string_view text, const nlohmann::json::parse_error& error) {
  const size_t at = std::min<size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
  // The search begins before the fault, so that a line break at the fault itself still belongs to
  // the line it ends. At offset 0 the subtraction would wrap and search the whole text.
  const size_t newline = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
  const size_t line_start = newline == std::string_view::npos ? 0 : newline + 1;
  const auto line = std::ranges::count(text.substr(0, line_start), '\n') + 1;
  const size_t column = CharacterCount(text.substr(line_start, at - line_start)) + 1;
  // Past the parser's own place, in bytes.
  std::string_view what = error.what();
  const size_t place = what.find(": ");
  if (place != std::string_view::npos) what.remove_prefix(place + 2);
  return fmt::format("line {}, column {}: {}", line, column, what);
}

// Once constructed, it holds a JSON object with no repeated key at its top level; anything else
// has thrown.
class SettingsReader {
 public:
  explicit SettingsReader(const Path& file) : file_(file) {
    const auto text = ReadFile(file);
    if (!text) throw SetupError(fmt::format("cannot read the settings file {}", file.string()));
    // The parser would keep the last of two values silently.
    std::set<std::string, std::less<>> given;
    std::string twice;
    try {
      json_ = nlohmann::json::parse(
          *text, [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& key) {
            // Depth 1 is the outermost object, so keys repeated inside nested values are not
            // looked at. Only the first repeated key is kept for the message.
            if (event == nlohmann::json::parse_event_t::key && depth == 1 && twice.empty() &&
                !given.insert(key.get<std::string>()).second) {
              twice = key.get<std::string>();
            }
            // False would drop the key from the result.
            return true;
          });
    } catch (const nlohmann::json::parse_error& error) {
      throw SetupError(fmt::format("{}, {}", file.string(), Fault(*text, error)));
    }
    if (!json_.is_object()) throw SetupError(fmt::format("{} is not a JSON object", file.string()));
    // Tested after the parse, so a syntax error anywhere in the file is reported ahead of a
    // repeated key.
    if (!twice.empty()) {
      throw SetupError(fmt::format("{}: \"{}\" is given twice", file.string(), twice));
    }
  }

  void Require(bool holds, const char* key, std::string_view expected) const {
    if (holds) return;
    throw SetupError(fmt::format("{}: \"{}\" must be {}", file_.string(), key, expected));
  }

  std::string Text(const char* key) const {
    // The type is tested before the conversion, which would otherwise throw the library's own
    // exception instead of a SetupError.
    Require(Find(key).is_string(), key, "a text");
    return json_[key];
  }

  // A missing key gives an empty text, but one that is present with another type, null included,
  // is still refused.
  std::string OptionalText(const char* key) const {
    read_.insert(key);
    return json_.contains(key) ? Text(key) : "";
  }

  int Number(const char* key, int least = std::numeric_limits<int>::min()) const {
    const nlohmann::json& value = Find(key);
    // A number written as 1.0 is held as floating point and is refused here.
    Require(value.is_number_integer(), key, "a whole number");
    constexpr int kMost = std::numeric_limits<int>::max();
    // From 2^63 on, the number is held only unsigned, and as a signed one it would wrap.
    const bool huge = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{kMost};
    // Without the huge test, 18446744073709551615 would wrap to -1 and pass wherever the least
    // value allows it.
    const bool fits = !huge && value.get<int64_t>() >= least && value.get<int64_t>() <= kMost;
    Require(fits, key, fmt::format("a whole number from {} to {}", least, kMost));
    return value.get<int>();
  }

  int Positive(const char* key) const { return Number(key, 1); }

  bool Flag(const char* key) const {
    Require(Find(key).is_boolean(), key, "true or false");
    return json_[key];
  }

  // Called once every setting has been read, so that a misspelt one is not quietly ignored.
  void RefuseOthers() const {
    // Stops at the first key that no getter asked for, so one unknown setting is reported at a
    // time.
    for (const auto& [key, value] : json_.items()) {
      if (read_.contains(key)) continue;
      throw SetupError(fmt::format("{}: there is no setting \"{}\"", file_.string(), key));
    }
  }

  // The key must be there even when its text is empty. Only the beginning is compared, in lower
  // case.
  std::string Address(const char* key) const {
    const std::string address = Text(key);
    Require(address.empty() || address.starts_with("http://") || address.starts_with("https://"),
            key, "empty or an http or https address");
    return address;
  }

  // Takes the count in bytes, while the file holds two digits for each: 16 bytes are written as 32
  // digits. The result is the raw bytes, which may include zeros.
  std::string Bytes(const char* key, size_t count) const {
    const auto bytes = DecodeHex(Text(key));
    Require(bytes && bytes->size() == count, key, fmt::format("{} hexadecimal digits", count * 2));
    return *bytes;
  }

 private:
  const nlohmann::json& Find(const char* key) const {
    read_.insert(key);
    // Needed before the access below, because reading an absent key from a const JSON object is
    // undefined.
    if (!json_.contains(key))
      throw SetupError(fmt::format("{}: \"{}\" is missing", file_.string(), key));
    return json_[key];
  }

  Path file_;
  nlohmann::json json_;
  // Keys asked for so far. Mutable, since the getters are const but must record what they look up.
  mutable std::set<std::string, std::less<>> read_;
};

}  // namespace

Settings Settings::Load(const Path& file) {
  const SettingsReader read(file);
  const std::string mode = read.Text("mode");
  read.Require(mode == "release" || mode == "test", "mode", "\"release\" or \"test\"");
  // The match is exact, so "english" is refused where "English" passes.
  read.Require(IsLanguage(read.Text("start_language")), "start_language",
               fmt::format("one of {}", fmt::join(kLanguages, ", ")));
  // The fields are read in the order written, so of several faulty settings the topmost is the one
  // reported.
  Settings settings{
      .is_release = mode == "release",
      .game_server_release = read.Address("game_server_release"),
      .game_server_test = read.Address("game_server_test"),
      .resource_server_release = read.Address("resource_server_release"),
      .resource_server_test = read.Address("resource_server_test"),
      .client_version = read.Text("client_version"),
      .build_number = read.Number("build_number"),
      .store_android = read.Address("store_android"),
      .store_ios = read.Address("store_ios"),
      .forum_link = read.Address("forum_link"),
      .all_contents_open = read.Flag("all_contents_open"),
      .start_language = read.Text("start_language"),
      .package_id = read.Text("package_id"),
      .store_app_id = read.Text("store_app_id"),
      .ad_network_app_id = read.Text("ad_network_app_id"),
      .default_channel = read.Text("default_channel"),
      .publisher_site = read.Address("publisher_site"),
      .ads_endpoint = read.Address("ads_endpoint"),
      .save_key = read.Bytes("save_key", 32),
      .save_vector = read.Bytes("save_vector", 16),
      .packet_key_to_server = read.Bytes("packet_key_to_server", 16),
      .packet_key_to_client = read.Bytes("packet_key_to_client", 16),
      .largest_answer_bytes = read.Positive("largest_answer_bytes"),
      .shared_aes_key = read.OptionalText("shared_aes_key"),
      .shared_aes_vector = read.OptionalText("shared_aes_vector"),
      .shared_key_text = read.OptionalText("shared_key_text"),
      .shared_key_byte = read.OptionalText("shared_key_byte"),
  };
  // A new setting has to be read above this line, or a file that contains it is refused.
  read.RefuseOthers();
  return settings;
}

}  // namespace plumtail
