#pragma once

#include <cstdint>
#include <string_view>

// The languages that a device may be set to, by their English names. The game's own four are in
// languages.h.
namespace plumtail {

// The name for a locale such as ("zh", "TW"); "Unknown" for one that has none.
std::string_view DeviceLanguageOf(std::string_view code, std::string_view country);

// The name's number as the server knows it. Any other name has the number of "Unknown".
int32_t DeviceLanguageNumber(std::string_view name);

}  // namespace plumtail
