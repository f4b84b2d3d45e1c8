/*
 * Stores strings and records as preferences whose names and values are both encrypted. A record is
 * serialised, put into Base64 and passed on as a string; loading undoes those steps in reverse and
 * gives up at the first that fails. A load without a readable record puts a default in its
 * MainSystem member rather than reporting a failure.
 */
#include "base/cipher.h"
#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "core/save/record_codec.h"
#include "core/save/simple_aes.h"
#include "core/time_sys.h"

// MainSystem's encrypted entries, and the records that are kept in them.
namespace plumtail {
namespace {

using Enums::LocalSaveKey;

constexpr SettingId kCarpenterCooltime{"carpenter_item_cooltime"};

// The entry as it is stored; empty when there is none.
std::string StoredEntry(std::string_view key) { return Load::LoadString(ToEncrypt(key)); }

template <typename Record>
void SaveRecord(LocalSaveKey key, const Record& record) {
  // The value ends up in Base64 twice, here around the record's bytes and again in
  // SimpleAES::Encrypt around the cipher, so a reader has to undo both.
  MainSystem::SaveLocal_String(NameOf(key), EncodeBase64(SerializeRecord(record)));
}

// False, leaving the record alone, when nothing readable is stored.
template <typename Record>
bool LoadRecord(LocalSaveKey key, Record& record) {
  const auto text = MainSystem::LoadLocal_String(NameOf(key));
  if (!text) return false;
  // Text that is not Base64 becomes empty bytes, which fail the checksum, so both kinds of damage
  // end in the warning below.
  auto stored = DeserializeRecord<Record>(DecodeBase64(*text).value_or(""));
  if (!stored) {
    LogWarning("The saved record \"{}\" is damaged", NameOf(key));
    return false;
  }
  record = std::move(*stored);
  return true;
}

// A guest's account cannot be reached without this entry, so a damaged one may be worth mending.
void KeepDamagedIdentity() {
  // Taken as stored, without decrypting, since it is the unreadable entry itself that is kept.
  const std::string entry = StoredEntry(NameOf(LocalSaveKey::UserInfo));
  if (entry.empty()) return;
  std::string key = "UserInfo.damaged";
  // Looks for the first unused name, so earlier copies stay: with UserInfo.damaged and
  // UserInfo.damaged2 taken, the entry goes to UserInfo.damaged3.
  for (int copy = 2; !Load::LoadString(key).empty(); ++copy) {
    key = Format("UserInfo.damaged{0}", copy);
  }
  Save::SaveString(key, entry);
}

}  // namespace

std::string MainSystem::EncryptString(std::string_view text) { return ToEncrypt(text); }

std::optional<std::string> MainSystem::DecryptString(std::string_view text) {
  return ToDecrypt(text);
}

void MainSystem::SaveLocal_String(std::string_view key, std::string_view value) {
  Save::SaveString(EncryptString(key), EncryptString(value));
}

std::optional<std::string> MainSystem::LoadLocal_String(std::string_view key) {
  const std::string entry = StoredEntry(key);
  auto value = DecryptString(entry);
  // A missing entry reads as empty and gets no warning; nor does a value saved as "", since an
  // empty text is stored empty.
  if (!value && !entry.empty()) LogWarning("The saved value \"{}\" is damaged", key);
  return value;
}

std::string MainSystem::LoadLocal_String(std::string_view key, std::string_view otherwise) {
  if (auto value = LoadLocal_String(key)) return std::move(*value);
  // This replaces a damaged entry as well as filling in a missing one.
  SaveLocal_String(key, otherwise);
  return std::string(otherwise);
}

void MainSystem::DeleteLocal_String(std::string_view key) { Save::Delete(EncryptString(key)); }

void MainSystem::SaveUserInfo() const { SaveRecord(LocalSaveKey::UserInfo, Info); }

void MainSystem::LoadUserInfo() {
  isNewUser = !LoadRecord(LocalSaveKey::UserInfo, Info);
  if (!isNewUser) return;
  // Has to come before SaveUserInfo, which writes over the damaged entry under the same key.
  KeepDamagedIdentity();
  Info = {};
  SaveUserInfo();
}

void MainSystem::SaveLesserShop() const {
  SaveRecord(LocalSaveKey::LesserPandaShopData, LesserShopData);
}

void MainSystem::LoadLesserShop() {
  if (LoadRecord(LocalSaveKey::LesserPandaShopData, LesserShopData)) return;
  const DateTime now = Now();
  LesserShopData = {.HideTime = now, .StayTime = now};
  SaveLesserShop();
}

void MainSystem::SaveAutoDeleteContent() const {
  SaveRecord(LocalSaveKey::AutoDelete, AutoDeleteContent);
}

void MainSystem::LoadAutoDeleteContent() {
  if (LoadRecord(LocalSaveKey::AutoDelete, AutoDeleteContent)) return;
  AutoDeleteContent = {};
  SaveAutoDeleteContent();
}

void MainSystem::SaveTicketListData() const {
  SaveRecord(LocalSaveKey::TicketListData, TicketList);
}

void MainSystem::LoadTicketListData() {
  if (LoadRecord(LocalSaveKey::TicketListData, TicketList)) return;
  TicketList = {};
  ResetTicketListData();
}

void MainSystem::SaveRateMyApp() const { SaveRecord(LocalSaveKey::RateMyAppData, RateApp); }

void MainSystem::LoadRateMyApp() {
  if (LoadRecord(LocalSaveKey::RateMyAppData, RateApp)) return;
  RateApp = {.NextShowTime = Now()};
  SaveRateMyApp();
}

void MainSystem::SaveCarpenterShop() const {
  SaveRecord(LocalSaveKey::CarpenterData, CarpenterShopData);
}

void MainSystem::LoadCarpenterShop() {
  if (LoadRecord(LocalSaveKey::CarpenterData, CarpenterShopData)) return;
  // The first time lies one full cooldown ahead: with a setting of 30, a load at 10:00 gives
  // 10:30.
  CarpenterShopData = {.NextTime = Now().AddMinutes(SettingFloat(kCarpenterCooltime))};
  SaveCarpenterShop();
}

}  // namespace plumtail
