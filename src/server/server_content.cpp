/*
 * Builds what the server knows of the game from two sources: rules.xml gives the gifts, mails and
 * lifetimes, and the tables in the "data" bundle give the highest ids and the pictures. Load reads
 * the rules first and then the bundle, and the small readers above it each turn one element or
 * table into a value. They throw on bad input instead of returning a default, so Load either gives
 * complete content or none.
 */
#include "server/server_content.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "base/formats/xml.h"
#include "base/numbers.h"
#include "base/text.h"

namespace plumtail::server {
namespace {

// The tutorials keep their progress in collection rewards that no table lists.
constexpr int32_t kLastTutorialReward = 1009;

std::string ReadWhole(const Path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw FormatError(file.string() + " cannot be read");
  // The move hands over the bytes inside the optional, which would be copied otherwise.
  return std::move(*bytes);
}

int32_t HighestId(const std::vector<CsvRow>& table) {
  int32_t highest = 0;
  // Row 0 is the header. A table without further rows gives 0, and for items that makes GrantItem
  // refuse every id above 0.
  for (size_t row = 1; row < table.size(); ++row) {
    highest = std::max(highest, ParseInt(table[row].cells[0]));
  }
  return highest;
}

// A picture's save id is its id without the underscores: 1001_01_1 is 1001011.
std::set<int32_t> SaveIds(const std::vector<CsvRow>& pictures) {
  std::set<int32_t> ids;
  for (size_t row = 1; row < pictures.size(); ++row) {
    ids.insert(ParseInt(Replace(pictures[row].cells[0], "_", "")));
  }
  return ids;
}

int32_t PositiveNumber(const XmlFile& rules, pugi::xml_node element, const char* attribute) {
  // Text that is no number becomes 0, so "x", "0" and "-2" all end in the same failure below.
  const int32_t number = TryParseInt(element.attribute(attribute).value()).value_or(0);
  if (number > 0) return number;
  // Fail has to throw, as there is no value to return after it. Section and ReadGifts rely on this
  // as well.
  rules.Fail(element, fmt::format("\"{}\" must be a whole number above 0", attribute));
}

pugi::xml_node Section(const XmlFile& rules, const char* name) {
  // A missing child gives an empty node, which counts as false.
  if (const pugi::xml_node section = rules.Root().child(name)) return section;
  rules.Fail(rules.Root(), fmt::format("<{}> is missing", name));
}

std::vector<RewardItem> ReadGifts(const XmlFile& rules, pugi::xml_node parent) {
  static const std::map<std::string_view, RewardTypes> kTypes = {
      {"stars", RewardTypes::STAR},           {"hearts", RewardTypes::HEART},
      {"item", RewardTypes::CONSUMABLE_ITEM}, {"post-slots", RewardTypes::POST_ADD},
      {"wall-paper", RewardTypes::WALLPAPER}, {"floor", RewardTypes::AREA},
      {"furniture", RewardTypes::FURNITURE}};
  std::vector<RewardItem> gifts;
  for (const pugi::xml_node gift : parent.children()) {
    const auto type = kTypes.find(gift.name());
    if (type == kTypes.end()) rules.Fail(gift, "this is no kind of gift");
    gifts.push_back(
        {type->second, gift.attribute("id").as_int(), PositiveNumber(rules, gift, "count")});
  }
  return gifts;
}

TimeSpan ReadDays(const XmlFile& rules, pugi::xml_node element) {
  return TimeSpan::FromDays(PositiveNumber(rules, element, "days"));
}

MailTemplate ReadMail(const XmlFile& rules, pugi::xml_node mail) {
  return {mail.attribute("message").value(), ReadDays(rules, mail), ReadGifts(rules, mail)};
}

}  // namespace

ServerContent ServerContent::Load(const Path& content_folder) {
  ServerContent content;
  const Path file = content_folder / "rules.xml";
  const XmlFile rules(ReadWhole(file), file);
  content.starting_gifts = ReadGifts(rules, Section(rules, "start"));
  // There may be several welcome mails or none, so they are not read through Section, which
  // insists on one.
  for (const pugi::xml_node mail : rules.Root().children("welcome-mail")) {
    content.welcome_mail.push_back(ReadMail(rules, mail));
  }
  content.video_mail = ReadMail(rules, Section(rules, "video-mail"));
  content.login_code_lifetime = ReadDays(rules, Section(rules, "login-code"));

  // These are the tables that the server hands out, so the limits below follow what the clients
  // are given.
  const std::vector<PackedAsset> data = ReadServedBundle(content_folder, "data");
  content.highest_item = HighestId(ReadTable(data, "item"));
  content.highest_event = HighestId(ReadTable(data, "event"));
  // The tutorial rewards must stay within the limit although the table lacks them: a highest id of
  // 40 gives 1009, one of 1200 stays 1200.
  content.highest_reward =
      std::max(kLastTutorialReward, HighestId(ReadTable(data, "collection_reward")));
  content.highest_puzzle_piece = HighestId(ReadTable(data, "puzzle_piece"));
  content.pictures = SaveIds(ReadTable(data, "picture"));
  return content;
}

std::vector<PackedAsset> ReadServedBundle(const Path& content_folder, const std::string& name) {
  const Path folder = content_folder / "resources/Android/current";
  return ReadAssetPack(ReadWhole(folder / (name + ".vireo3d")));
}

std::vector<CsvRow> ReadTable(const std::vector<PackedAsset>& data, const std::string& name) {
  // Callers leave out the ending, so "item" finds the asset "item_db".
  const auto table = std::ranges::find(data, name + "_db", &PackedAsset::name);
  if (table == data.end()) throw FormatError("the data bundle lacks the table " + name);
  return ParseCsv(table->bytes, name);
}

}  // namespace plumtail::server
