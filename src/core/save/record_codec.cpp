/*
 * Turns records into checksummed bytes and back through cereal's portable binary archive. One
 * Transfer overload per record type names its fields for both directions, so writing and reading
 * cannot disagree on their order. Tagged puts the type's tag in front of them and checks it when
 * reading. Failures while reading are thrown inside and come out of DeserializeRecord as an empty
 * optional.
 */
#include "core/save/record_codec.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <sstream>

#include "base/cipher.h"
#include "core/player/feed.h"
#include "core/player/records.h"
#include "core/player/trip.h"
#include "core/player/video_reward_data.h"

// The bytes are a checksum, the type's tag and then the fields. Players' saves depend on the tags
// and on the order of the fields.
namespace plumtail {

// A time is stored as its bare tick count, without its kind. This pair stays outside the unnamed
// namespace because cereal finds it by argument-dependent lookup, which does not search there.
template <typename Archive>
int64_t save_minimal(const Archive&, const DateTime& time) {
  return time.Ticks();
}

template <typename Archive>
void load_minimal(const Archive&, DateTime& time, const int64_t& ticks) {
  time = DateTime(ticks);
}

namespace {

template <typename Archive, typename... Fields>
void Tagged(Archive& archive, const std::string& tag, Fields&... fields) {
  // One copy serves both directions: an output archive writes it and leaves it equal to the tag,
  // while an input archive overwrites it with what the bytes hold, so the comparison can only fail
  // on reading.
  std::string stored = tag;
  archive(stored);
  if (stored != tag) throw cereal::Exception("a record of another type");
  archive(fields...);
}

// A field added to a record makes its older saves run out of bytes, which cereal reports by
// throwing, so they then load as none.
void Transfer(auto& archive, UserInfo& record) {
  Tagged(archive, "UserInfo", record.UUID, record.UserKey, record.ServiceSerial);
}

void Transfer(auto& archive, LesserShop& record) {
  Tagged(archive, "LesserShop", record.isNew, record.RandomItemBuy, record.VedioReward,
         record.HideTime, record.StayTime, record.ShopItemID, record.ShopItemBuy);
}

void Transfer(auto& archive, AutoDelete& record) {
  Tagged(archive, "AutoDelete", record.ContentList);
}

void Transfer(auto& archive, TicketListData& record) {
  Tagged(archive, "TicketListData", record.TicketChangeTime, record.TicketID);
}

void Transfer(auto& archive, RateMyApp& record) {
  Tagged(archive, "RateMyApp", record.NextShowTime, record.isRateMyApp);
}

void Transfer(auto& archive, CarpenterShop& record) {
  Tagged(archive, "CarpenterShop", record.NextTime, record.GetCount);
}

void Transfer(auto& archive, SaveNoticeData& record) {
  Tagged(archive, "SaveNoticeData", record.saveTime, record.checkNo);
}

void Transfer(auto& archive, VideoRewardData& record) {
  Tagged(archive, "VideoRewardData", record.playCount, record.nowChargeCount, record.lastPlayTime,
         record.nextCooltime, record.chargeTime);
}

// The archive believes whatever lengths it reads, so damage has to be caught before it.
constexpr size_t kChecksumSize = 4;
std::string Checksum(std::string_view bytes) { return Md5(bytes).substr(0, kChecksumSize); }

}  // namespace

template <typename Record>
std::string SerializeRecord(const Record& record) {
  std::ostringstream stream;
  cereal::PortableBinaryOutputArchive archive(stream);
  // Transfer takes a mutable reference because reading shares it, so a const record has to be
  // copied first.
  Record copy = record;
  Transfer(archive, copy);
  // For a UserInfo the first field starts after 21 bytes: 4 of checksum, 1 for the archive's byte
  // order, 8 for the tag's length and 8 for its letters.
  return Checksum(stream.str()) + stream.str();
}

template <typename Record>
std::optional<Record> DeserializeRecord(std::string_view bytes) {
  // The min keeps substr from throwing on short input. Three bytes give an empty body, and then
  // cannot start with a checksum of four.
  const std::string body(bytes.substr(std::min(kChecksumSize, bytes.size())));
  if (!bytes.starts_with(Checksum(body))) return std::nullopt;
  try {
    std::istringstream stream(body);
    cereal::PortableBinaryInputArchive archive(stream);
    Record record;
    Transfer(archive, record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The templates are defined only in this source file, so a new record type needs a Transfer
// overload and a line in both lists, or its callers will not link.
template std::string SerializeRecord(const UserInfo&);
template std::string SerializeRecord(const LesserShop&);
template std::string SerializeRecord(const AutoDelete&);
template std::string SerializeRecord(const TicketListData&);
template std::string SerializeRecord(const RateMyApp&);
template std::string SerializeRecord(const CarpenterShop&);
template std::string SerializeRecord(const SaveNoticeData&);
template std::string SerializeRecord(const VideoRewardData&);
template std::optional<UserInfo> DeserializeRecord(std::string_view);
template std::optional<LesserShop> DeserializeRecord(std::string_view);
template std::optional<AutoDelete> DeserializeRecord(std::string_view);
template std::optional<TicketListData> DeserializeRecord(std::string_view);
template std::optional<RateMyApp> DeserializeRecord(std::string_view);
template std::optional<CarpenterShop> DeserializeRecord(std::string_view);
template std::optional<VideoRewardData> DeserializeRecord(std::string_view);
template std::optional<SaveNoticeData> DeserializeRecord(std::string_view);

}  // namespace plumtail
