#include "sdk/publisher/framework_utils.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/os/preferences.h"
#include "sdk/publisher/host.h"

namespace plumtail::FrameworkUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kUserIdKey[] = "player-uuid";

const char* UserIdPrefix() {
  if (Host::platform == HostPlatform::IPhone) return "ios";
  return Host::platform == HostPlatform::Android ? "android" : "player";
}

}  // namespace

std::string_view TrimByteOrderMarks(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
  return text;
}

bool HasBraces(std::string_view text) { return Contains(text, "{") && Contains(text, "}"); }

std::string GetRandomUserId() {
  Preferences& preferences = Preferences::Get();
  std::string id = preferences.Text(kUserIdKey).value_or("");
  if (!id.empty()) {
    LogInfo("{}", id);
    return id;
  }
  id = UserIdPrefix() + EncodeHex(SecureRandomBytes(16));
  preferences.SetText(kUserIdKey, id);
  preferences.Flush();
  return id;
}

}  // namespace plumtail::FrameworkUtils
