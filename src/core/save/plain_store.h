#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

// Unencrypted preferences, for flags and view state. MainSystem has the encrypted ones.
namespace plumtail {

namespace Save {

void SaveString(const std::string& key, std::string value);
void SaveInt(const std::string& key, int32_t value);
void SaveLong(const std::string& key, int64_t value);
void SaveBool(const std::string& key, bool value);
// In whole seconds, held within the years 1901 to 2038.
void SaveDateTime(const std::string& key, DateTime value);

void Delete(const std::string& key);
// The encrypted entries too, and with them the player's identity.
void DeleteAll();

}  // namespace Save

// A missing or unreadable value reads as "", 0, false or the start of 1970.
namespace Load {

std::string LoadString(std::string_view key);
int32_t LoadInt(std::string_view key);
int64_t LoadLong(std::string_view key);
bool LoadBool(std::string_view key);
DateTime LoadDateTime(std::string_view key);

}  // namespace Load

}  // namespace plumtail
