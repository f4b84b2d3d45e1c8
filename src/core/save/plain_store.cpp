/*
 * Maps the supported types onto the two kinds of preference used here, text and 32-bit numbers.
 * Long and bool values travel as text and are parsed on loading, while times travel as numbers, so
 * a key must be read with the type that wrote it.
 */
#include "core/save/plain_store.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/os/preferences.h"

namespace plumtail {

namespace Save {

void SaveString(const std::string& key, std::string value) {
  Preferences::Get().SetText(key, std::move(value));
}

void SaveInt(const std::string& key, int32_t value) { Preferences::Get().SetNumber(key, value); }
void SaveLong(const std::string& key, int64_t value) { SaveString(key, std::to_string(value)); }
void SaveBool(const std::string& key, bool value) { SaveString(key, value ? "True" : "False"); }

void SaveDateTime(const std::string& key, DateTime value) {
  // The division drops the fraction towards zero, so 90.7 seconds after the epoch is stored as 90.
  const int64_t seconds = (value - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  // Clamped before the cast, so a time out of range becomes the nearest end instead of wrapping
  // round.
  SaveInt(key, static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)));
}

void Delete(const std::string& key) { Preferences::Get().Delete(key); }
void DeleteAll() { Preferences::Get().DeleteAll(); }

}  // namespace Save

namespace Load {

std::string LoadString(std::string_view key) { return Preferences::Get().Text(key).value_or(""); }
int32_t LoadInt(std::string_view key) { return Preferences::Get().Number(key).value_or(0); }
int64_t LoadLong(std::string_view key) { return TryParseInt64(LoadString(key)).value_or(0); }
bool LoadBool(std::string_view key) { return TryParseBool(LoadString(key)).value_or(false); }

DateTime LoadDateTime(std::string_view key) {
  return DateTime::UnixEpoch() + TimeSpan(LoadInt(key) * TimeSpan::kTicksPerSecond);
}

}  // namespace Load

}  // namespace plumtail
