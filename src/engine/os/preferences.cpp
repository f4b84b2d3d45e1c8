/*
 * Mirrors a JSON object on disk in a map of texts and whole numbers. The constructor loads it,
 * changes touch only the map and set `changed_`, and Flush then writes the whole map. A failed
 * write leaves `changed_` set, so the next Flush tries again.
 */
#include "engine/os/preferences.h"

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace plumtail {
namespace {

template <typename T, typename Map>
std::optional<T> Lookup(const Map& values, std::string_view key) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

Preferences::Preferences(Path file) : file_(std::move(file)) {
  if (!std::filesystem::exists(file_) || Read()) return;
  // Read may have stored some entries before it met one that it rejects.
  values_.clear();
  LogWarning("The preferences could not be read, and are kept as {}", SetAside(file_).string());
}

bool Preferences::Read() {
  // With exceptions off, malformed text parses to a discarded value, which is no object either.
  const auto json = nlohmann::json::parse(ReadFile(file_).value_or(""), nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      values_[key] = value.get<int32_t>();
    } else {
      return false;
    }
  }
  return true;
}

std::optional<std::string> Preferences::Text(std::string_view key) const {
  return Lookup<std::string>(values_, key);
}

std::optional<int32_t> Preferences::Number(std::string_view key) const {
  return Lookup<int32_t>(values_, key);
}

void Preferences::Set(const std::string& key, Value value) {
  const auto [entry, is_new] = values_.try_emplace(key);
  // A new entry starts as an empty text, so comparing values alone would miss a key newly set to
  // an empty text.
  changed_ |= is_new || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteAll() {
  changed_ |= !values_.empty();
  values_.clear();
}

void Preferences::Flush() {
  if (!changed_) return;
  auto json = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  try {
    // By default, dump throws on text that is not valid UTF-8, and the catch below takes only
    // system errors.
    WriteFile(file_, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    changed_ = last_write_failed_ = false;
  } catch (const std::system_error& error) {
    // It is tried again every frame, but said once.
    if (!std::exchange(last_write_failed_, true)) LogError("{}", error.what());
  }
}

}  // namespace plumtail
