#pragma once

#include <string>
#include <string_view>

#include "sdk/publisher/text_encoding.h"

// The phone's small utilities, over the bridge. A call that names no fall-back throws BridgeError
// when the phone cannot serve it.
namespace plumtail::TsrCoreUtils {

// The bridge's name for the running activity, which the utilities take as their first argument.
std::string getVireoActivity();

void SocialShare(std::string_view title, std::string_view desc, std::string_view url,
                 std::string_view imagePath);
std::string GetDataFromAPK(std::string_view fileName);
bool IsAppOnDevice(std::string_view packageName);

// These fall back to an empty text.
std::string ReadTextFileFromAssets(std::string_view fileName);
std::string EncodeBase64(std::string_view value);
std::string DecodeBase64(std::string_view value);

// These fall back to "unknown".
std::string GetDeviceCRC();
std::string GetAppName();
std::string GetAppVersion();

// Falls back to false.
bool IsDebugVersion();
// Falls back to showing nothing.
void ShowAlertDialog(std::string_view title, std::string_view desc);

// In lower-case hexadecimal digits.
std::string GetMD5Hash(std::string_view msg);

namespace Encrypter {
std::string Base64Encode(std::string_view source);
std::string Base64Encode(TextEncoding encoding, std::string_view source);
// Throws FormatError for a text that is not Base64. One whose bytes are no text in that encoding
// comes back as it is.
std::string Base64Decode(std::string_view text);
std::string Base64Decode(TextEncoding encoding, std::string_view text);
}  // namespace Encrypter

}  // namespace plumtail::TsrCoreUtils
