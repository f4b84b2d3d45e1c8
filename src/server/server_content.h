#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/asset_pack.h"
#include "base/date_time.h"
#include "base/files.h"
#include "base/formats/csv.h"
#include "schema/records.h"

namespace plumtail::server {

struct MailTemplate {
  std::string message;  // A key of the table "mail_text".
  TimeSpan lifetime;
  std::vector<RewardItem> rewards;
};

// What the server knows of the game: its own rules.xml, and how far the ids of the tables reach.
struct ServerContent {
  std::vector<RewardItem> starting_gifts;
  std::vector<MailTemplate> welcome_mail;
  MailTemplate video_mail;
  TimeSpan login_code_lifetime;

  int32_t highest_item = 0;
  int32_t highest_event = 0;
  int32_t highest_reward = 0;
  int32_t highest_puzzle_piece = 0;
  // The save ids of the pictures, which the client looks up at every login.
  std::set<int32_t> pictures;

  // Throws FormatError, naming the file.
  static ServerContent Load(const Path& content_folder);
};

// A bundle that the server hands out. Throws FormatError.
std::vector<PackedAsset> ReadServedBundle(const Path& content_folder, const std::string& name);

// A table of the bundle "data", its header first. Throws FormatError.
std::vector<CsvRow> ReadTable(const std::vector<PackedAsset>& data, const std::string& name);

}  // namespace plumtail::server
