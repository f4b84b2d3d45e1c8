/*
 * Sends most of the utilities over the bridge by class and method name, and looks the running
 * activity up again for each call that passes it. Where there is a fall-back, that lookup stands
 * inside the guarded call, so its failure falls back too. The MD5 hash and the Encrypter functions
 * work on the bytes here and do not use the bridge.
 */
#include "sdk/publisher/tsr_core_utils.h"

#include "base/cipher.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/os/bridge.h"
#include "sdk/publisher/host.h"

namespace plumtail::TsrCoreUtils {
namespace {

constexpr char JAVA_CLASS[] = "com.quillon.tsrjniutils.tsrcoreutils.TsrCoreUtils";
constexpr char VIERO_JAVA_CLASS[] = "plumtail.Player";
constexpr char kPackageHelperClass[] = "com.quillon.tsrjniutils.tsrcoreutils.apk.TsrApkUtils";
constexpr char kUnknown[] = "unknown";

template <typename... Arguments>
BridgeValue CallWithActivity(std::string_view method, const Arguments&... arguments) {
  return Bridge::Get().Call(JAVA_CLASS, method, {getVireoActivity(), arguments...});
}

// The type of the fall-back comes from what `ask` answers, so "" becomes a std::string and {} a
// BridgeValue. Catches every std::exception, not only the bridge's.
template <typename Ask>
auto OrElse(std::invoke_result_t<Ask> fallback, Ask ask) {
  try {
    return ask();
  } catch (const std::exception&) {
    return fallback;
  }
}

std::string AskOrUnknown(std::string_view method) {
  return OrElse(kUnknown, [&] { return CallWithActivity(method).Text(); });
}

std::string Convert(std::string_view method, std::string_view value) {
  return OrElse("", [&] { return Bridge::Get().Call(JAVA_CLASS, method, {value}).Text(); });
}

}  // namespace

std::string getVireoActivity() {
  return Bridge::Get().Call(VIERO_JAVA_CLASS, "currentActivity").Text();
}

void SocialShare(std::string_view title, std::string_view desc, std::string_view url,
                 std::string_view imagePath) {
  // Title "A", text "B" and link "C" give "【A】", a new line and "B C"; with no title, just "B C",
  // without empty brackets.
  const std::string heading = title.empty() ? "" : fmt::format("【{}】\n", title);
  CallWithActivity("openShareDialog", fmt::format("{}{} {}", heading, desc, url), imagePath);
}

std::string GetDataFromAPK(std::string_view fileName) {
  return Bridge::Get()
      .Call(kPackageHelperClass, "getDataFromAPK", {getVireoActivity(), fileName})
      .Text();
}

bool IsAppOnDevice(std::string_view packageName) {
  return CallWithActivity("isAppOnDevice", packageName).Flag();
}

std::string ReadTextFileFromAssets(std::string_view fileName) {
  return OrElse("", [&] { return CallWithActivity("readTextFileFromAssets", fileName).Text(); });
}

std::string EncodeBase64(std::string_view value) { return Convert("encodeBase64", value); }
std::string DecodeBase64(std::string_view value) { return Convert("decodeBase64", value); }

std::string GetDeviceCRC() { return AskOrUnknown("getDeviceCRC"); }
std::string GetAppName() { return AskOrUnknown("getAppName"); }
std::string GetAppVersion() { return AskOrUnknown("getAppVersion"); }

bool IsDebugVersion() {
  return OrElse(false, [] { return CallWithActivity("isDebugVersion").Flag(); });
}

void ShowAlertDialog(std::string_view title, std::string_view desc) {
  // The editor logs the alert and returns before the bridge is asked.
  if (Host::is_editor) return LogWarning("[{}]{}", title, desc);
  OrElse({}, [&] { return CallWithActivity("showAlertDialog", title, desc); });
}

std::string GetMD5Hash(std::string_view msg) { return EncodeHex(Md5(msg)); }

std::string Encrypter::Base64Encode(std::string_view source) {
  return Base64Encode(TextEncoding::Utf8, source);
}

std::string Encrypter::Base64Encode(TextEncoding encoding, std::string_view source) {
  // The qualifier matters: the bare name would find this namespace's own function, which goes over
  // the bridge and answers an empty text on failure.
  return plumtail::EncodeBase64(EncodeText(encoding, source));
}

std::string Encrypter::Base64Decode(std::string_view text) {
  return Base64Decode(TextEncoding::Utf8, text);
}

std::string Encrypter::Base64Decode(TextEncoding encoding, std::string_view text) {
  const auto bytes = plumtail::DecodeBase64(text);
  if (!bytes) throw FormatError("the text is not Base64");
  // "/w==" is well-formed Base64 for the byte 0xFF, which is no UTF-8, so with that encoding
  // "/w==" itself comes back.
  return DecodeText(encoding, *bytes).value_or(std::string(text));
}

}  // namespace plumtail::TsrCoreUtils
