#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace plumtail {

struct Settings;

// A key and its initialisation vector, as raw bytes.
struct AESKey {
  // Throws std::invalid_argument unless each text decodes to 16 or 32 bytes.
  AESKey(std::string_view base64TypeKey, std::string_view base64TypeSalt);

  std::string m_Key;
  std::string m_IV;
};

// Values that a client and its game server agree on.
namespace GlobalConsts {

inline constexpr TimeSpan TIME_ZONE_INTERVAL_FROM_UTC(9 * TimeSpan::kTicksPerHour);
inline const DateTime ACCOUNT_LINK_BENDER_DEFAULT_EXPIRE_TIME(9999, 1, 1);

// The game itself needs none of these keys, so the settings may leave them out. Asking for one that
// is missing or malformed throws std::invalid_argument.
AESKey DEFAULT_AESKEY(const Settings& settings);
std::string encripy_string(const Settings& settings);
uint8_t encriptKey(const Settings& settings);

}  // namespace GlobalConsts
}  // namespace plumtail
