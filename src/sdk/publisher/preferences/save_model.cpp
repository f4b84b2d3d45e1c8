/*
 * Keeps typed values in one map per type and stores them as a framed JSON body. The setters change
 * a map and raise isChanged; Save then builds the body, frames it, and writes it to the engine's
 * preferences and to the file. Loading runs the other way through ReadFrame and BodyOf, with the
 * preferences as the second source.
 */
#include "sdk/publisher/preferences/save_model.h"

#include "base/format.h"
#include "base/log.h"
#include "codec/little_endian.h"
#include "engine/os/preferences.h"
#include "sdk/publisher/framework_utils.h"

namespace plumtail {
namespace {

constexpr std::string_view kMarkers = "SAVEDATA";
constexpr size_t kCrcOffset = 8;
constexpr size_t kLengthOffset = 12;
constexpr size_t kHeaderSize = 16;
constexpr char BK_SUFFIX[] = "_bkdata";
// Shorter than a header, so it reads as an empty store.
constexpr char kNoBackup[] = "JTdCJTdE";

std::string Frame(const std::string& body, uint32_t crc) {
  std::string frame(kMarkers);
  // The order of the two numbers must match the offsets that BodyOf reads: the checksum at 8, the
  // length at 12, and the body from 16.
  for (const uint32_t number : {crc, static_cast<uint32_t>(body.size())}) {
    const auto bytes = ToLittleEndian(number);
    frame.append(bytes.data(), bytes.size());
  }
  return frame + body;
}

// None for a frame that is too short or fails its markers or its checksum; a length that no frame
// can have is a FormatError.
std::optional<std::string_view> BodyOf(std::string_view frame) {
  if (frame.size() < kHeaderSize || !frame.starts_with(kMarkers)) return std::nullopt;
  const auto length = FromLittleEndian<int32_t>(frame.data() + kLengthOffset);
  if (length < 0) throw FormatError(fmt::format("a frame of length {}", length));
  // substr stops at the end of the frame, so with a length of 100 and only 40 bytes left the
  // checksum is taken over 40 and fails. Bytes after the body are ignored. The view points into
  // `frame` and must not outlive it.
  const std::string_view body = frame.substr(kHeaderSize, length);
  if (Crc32(body) != FromLittleEndian<uint32_t>(frame.data() + kCrcOffset)) return std::nullopt;
  return body;
}

// `read` may name a data member or a member function, as std::invoke takes both.
template <typename Pool, typename T, typename Read>
T ValueOr(const Pool& pool, const std::string& key, T otherwise, Read read) {
  const auto found = pool.find(key);
  return found == pool.end() ? otherwise : std::invoke(read, found->second);
}

}  // namespace

int32_t XPrefStoreSaveModel::GetInt(const std::string& key, int32_t defaultValue) const {
  return ValueOr(pools_.intPool, key, defaultValue, &UInteger::Value);
}

float XPrefStoreSaveModel::GetFloat(const std::string& key, float defaultValue) const {
  return ValueOr(pools_.floatPool, key, defaultValue, &UFloat::Value);
}

bool XPrefStoreSaveModel::GetBool(const std::string& key, bool defaultValue) const {
  return ValueOr(pools_.boolPool, key, defaultValue, &UBoolean::Value);
}

std::string XPrefStoreSaveModel::GetString(const std::string& key, std::string defaultValue) const {
  return ValueOr(pools_.strPool, key, std::move(defaultValue), &UString::Value);
}

Vec2 XPrefStoreSaveModel::GetVector2(const std::string& key, Vec2 defaultValue) const {
  return ValueOr(pools_.vector2Pool, key, defaultValue, &UVector2::ToVector2);
}

Vec3 XPrefStoreSaveModel::GetVector3(const std::string& key, Vec3 defaultValue) const {
  return ValueOr(pools_.vector3Pool, key, defaultValue, &UVector3::ToVector3);
}

void XPrefStoreSaveModel::SetVector2(const std::string& key, Vec2 value) {
  isChanged = true;
  // The record is replaced whole, so its Key takes the new spelling while the map keeps the first:
  // after "Pos" and then "pos", the entry under "Pos" has the Key "pos".
  pools_.vector2Pool[key] = {key, value.x, value.y};
}

void XPrefStoreSaveModel::SetVector3(const std::string& key, Vec3 value) {
  isChanged = true;
  pools_.vector3Pool[key] = {{key, value.x, value.y}, value.z};
}

bool XPrefStoreSaveModel::HasKey(const std::string& key) const {
  return std::apply([&](auto... pools) { return (... || (pools_.*pools.member).contains(key)); },
                    Pools::JsonFields());
}

void XPrefStoreSaveModel::RemoveKey(const std::string& key) {
  isChanged = true;
  // A setter touches only the pool of its own type, so one key may stand in several pools and has
  // to be erased from each.
  std::apply([&](auto... pools) { ((pools_.*pools.member).erase(key), ...); }, Pools::JsonFields());
}

void XPrefStoreSaveModel::DeleteAll() {
  isChanged = true;
  pools_ = {};
}

std::string XPrefStoreSaveModel::Body() const {
  JsonValue::Object members = WriteJson(pools_).Members();
  members.push_back({"IsLoaded", WriteJson(isLoaded)});
  return JsonValue{std::move(members)}.ToString();
}

void XPrefStoreSaveModel::Save(const Path& path, const std::string& fileName,
                               const std::function<void()>& onComplete) {
  if (!isChanged) return;
  const std::string body = Body();
  const uint32_t crc = Crc32(body);
  // Setting a value to what it already was raises isChanged but gives the same body; both writes
  // are then spared, and onComplete is still called. lastCrc is empty until a save has succeeded.
  if (crc != lastCrc) {
    const std::string frame = Frame(body, crc);
    try {
      // The copy is written and flushed before the file is touched, so a file write that breaks
      // off leaves the copy to load from. An exception skips the updates of lastCrc and isChanged,
      // which keeps the change pending.
      Preferences::Get().SetText(fileName + BK_SUFFIX, EncodeBase64(frame));
      Preferences::Get().Flush();
      WriteFile(path / fileName, frame);
    } catch (const std::exception& error) {
      return LogError("{}", error.what());
    }
    lastCrc = crc;
  }
  isChanged = false;
  if (onComplete) onComplete();
}

bool XPrefStoreSaveModel::ReadFrame(std::string_view frame, bool reports) {
  try {
    if (const auto body = BodyOf(frame)) {
      // Assigned only after the whole body has been read, so a FormatError leaves the pools as
      // they were.
      pools_ = FrameworkUtils::JsonDeserialize<Pools>(*body);
      return true;
    }
  } catch (const FormatError& error) {
    if (reports) LogError("{}", error.what());
  }
  isLoaded = true;
  return false;
}

void XPrefStoreSaveModel::LoadFromData(const Path& path, const std::string& fileName) {
  // Raised even when the file reads well, so the next Save does not return early.
  isChanged = true;
  std::error_code ignored;
  const Path file = path / fileName;
  // A frame that is cut short or fails its checksum gives way to the copy quietly; one that cannot
  // be read for another reason is worth an error.
  if (!std::filesystem::exists(file, ignored) || ReadFrame(ReadFile(file).value_or(""), true)) {
    return;
  }
  LoadFromBackup(fileName);
}

void XPrefStoreSaveModel::LoadFromBackup(const std::string& fileName) {
  isChanged = true;
  const std::string text = Preferences::Get().Text(fileName + BK_SUFFIX).value_or(kNoBackup);
  // A missing copy goes through ReadFrame as kNoBackup and so sets isLoaded; a stored text that is
  // empty leaves both the pools and isLoaded alone.
  if (!text.empty()) ReadFrame(DecodeBase64(text).value_or(""), false);
}

}  // namespace plumtail
