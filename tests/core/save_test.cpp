/*
 * Saves values and records, reads them back, and damages some of them in between. Settings pass
 * through a cipher that covers both key and value, records are serialized before they are stored,
 * and plain values are kept as readable text. Tests that check a round trip clear the members in
 * memory before loading, so that what they compare can come from storage alone. An unreadable
 * entry yields a default or a fresh record, which is stored in its place.
 */
#include "base/cipher.h"
#include "core/save/binary_formatter.h"
#include "core/save/plain_store.h"
#include "core/save/simple_aes.h"
#include "core/time_sys.h"
#include "engine/os/preferences.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using SaveTest = CoreTest;

TEST_F(SaveTest, EncryptedEntriesHideKeyAndValueAndStoreTheirDefault) {
  MainSystem::SaveLocal_String("Motto", "고양이");
  EXPECT_EQ(MainSystem::LoadLocal_String("Motto", "x"), "고양이");
  EXPECT_FALSE(Preferences::Get().Has("Motto"));
  // The stored entry is reached by encrypting the key and decrypting the value by hand, which
  // shows that the same key gives the same cipher text each time. Lookup by key depends on that.
  EXPECT_EQ(ToDecrypt(Load::LoadString(ToEncrypt("Motto"))), "고양이");

  // Without a default, a missing entry gives nothing and is not created.
  EXPECT_EQ(MainSystem::LoadLocal_String("Absent"), std::nullopt);
  EXPECT_FALSE(Preferences::Get().Has(ToEncrypt("Absent")));
  // None of these can be decrypted. Four Base64 characters hold three bytes, for example, which is
  // less than one cipher block.
  for (const char* stored : {"", "not base64!", "AAAA"}) {
    Save::SaveString(ToEncrypt("Motto"), stored);
    EXPECT_EQ(MainSystem::LoadLocal_String("Motto", "purr"), "purr");
    // The load above wrote its default over the unreadable entry, so this one succeeds without a
    // default.
    EXPECT_EQ(MainSystem::LoadLocal_String("Motto"), "purr");
  }
}

TEST_F(SaveTest, TheByteFormsAreTheCipherWithoutBase64) {
  const SimpleAES aes;
  const std::string text = "고양이";
  const SimpleAES::Bytes plain(text.begin(), text.end());
  const SimpleAES::Bytes cipher = aes.Encrypt(plain);
  // The three Korean letters take nine bytes in UTF-8, which are padded to one block of 16.
  EXPECT_EQ(cipher.size(), 16u);
  EXPECT_EQ(EncodeBase64(std::string(cipher.begin(), cipher.end())), aes.Encrypt(text));
  EXPECT_EQ(aes.Decrypt(cipher), plain);
  EXPECT_EQ(aes.Decrypt(SimpleAES::Bytes(15, 0)), std::nullopt);
  EXPECT_EQ(aes.Encrypt(""), "");
  EXPECT_EQ(aes.Decrypt(""), std::nullopt);
}

TEST_F(SaveTest, RecordsComeBackAsTheyWereSaved) {
  const DateTime when(2030, 1, 2, 3, 4, 5, 6);
  // A key of 2^40 does not fit in 32 bits, so a narrower field anywhere on the way would show.
  main.Info = {"uuid", int64_t{1} << 40, "serial"};
  main.LesserShopData = {false, true, true, when, when, {"7", "8", "9"}, {false, true, false}};
  main.TicketList = {when, {"4", "0"}};
  main.RateApp = {when, Enums::RateMyApp::Confirm};
  main.SaveUserInfo();
  main.SaveLesserShop();
  main.SaveTicketListData();
  main.SaveRateMyApp();

  main.Info = {};
  main.LesserShopData = {};
  main.TicketList = {};
  main.RateApp = {};
  main.LoadUserInfo();
  main.LoadLesserShop();
  main.LoadTicketListData();
  main.LoadRateMyApp();
  EXPECT_FALSE(main.isNewUser);
  EXPECT_EQ(main.Info.UserKey, int64_t{1} << 40);
  EXPECT_EQ(main.LesserShopData.StayTime, when);
  EXPECT_EQ(main.LesserShopData.ShopItemID[2], "9");
  EXPECT_TRUE(main.LesserShopData.ShopItemBuy[1]);
  EXPECT_THAT(main.TicketList.TicketID, testing::ElementsAre("4", "0"));
  EXPECT_EQ(main.RateApp.isRateMyApp, Enums::RateMyApp::Confirm);
}

TEST_F(SaveTest, AfterDeleteAllTheRecordsStartFreshAndAreSavedAtOnce) {
  main.Info.UUID = "uuid";
  main.SaveUserInfo();
  Save::DeleteAll();
  // The UUID is still in memory at this point. Loading has to reset it, not just report a new
  // user.
  main.LoadUserInfo();
  EXPECT_TRUE(main.isNewUser);
  EXPECT_EQ(main.Info.UUID, "");

  SetSetting("carpenter_item_cooltime", "30");
  const DateTime due = Now().AddMinutes(30);
  main.LoadCarpenterShop();
  // Ten minutes pass between the loads. Had the first load not saved its fresh record, the second
  // would set the time anew and end ten minutes after the expected one.
  player.Skip(600);
  main.LoadCarpenterShop();
  EXPECT_EQ(main.CarpenterShopData.NextTime, due);
}

TEST_F(SaveTest, ADamagedIdentityIsKeptAsideAndReadsAsAbsent) {
  std::string flipped = SerializeRecord(UserInfo{"uuid"});
  // One changed bit in the last byte is enough for the record to be refused.
  flipped.back() ^= 1;
  // The entries fail at different stages: one is not cipher text, one holds a record with a
  // changed bit, and one holds an intact record of another type. Each copy gets the next number
  // because the earlier copies are still there.
  const std::pair<std::string, std::string> cases[] = {
      {"garbage", "UserInfo.damaged"},
      {ToEncrypt(EncodeBase64(flipped)), "UserInfo.damaged2"},
      {ToEncrypt(EncodeBase64(SerializeRecord(CarpenterShop()))), "UserInfo.damaged3"}};
  for (const auto& [entry, copy] : cases) {
    Save::SaveString(ToEncrypt("UserInfo"), entry);
    main.LoadUserInfo();
    EXPECT_TRUE(main.isNewUser);
    EXPECT_EQ(Load::LoadString(copy), entry);
    // The first load stored a fresh identity after setting the damaged entry aside, so the user is
    // no longer new.
    main.LoadUserInfo();
    EXPECT_FALSE(main.isNewUser);
  }
}

TEST_F(SaveTest, PlainValuesKeepTheirFormsAndLimits) {
  Save::SaveBool("k", true);
  EXPECT_EQ(Load::LoadString("k"), "True");
  // A value read as another type gives zero or false, not an error.
  EXPECT_EQ(Load::LoadLong("k"), 0);
  Save::SaveLong("k", -5'000'000'000);
  EXPECT_EQ(Load::LoadLong("k"), -5'000'000'000);
  EXPECT_FALSE(Load::LoadBool("k"));

  Save::SaveDateTime("k", DateTime(1970, 1, 1, 0, 0, 30, 900));
  // Times are stored as whole seconds since 1970, so the 900 milliseconds are dropped.
  EXPECT_EQ(Load::LoadInt("k"), 30);
  Save::SaveDateTime("k", DateTime(2100, 1, 1));
  // Later times are held at the largest signed 32-bit number of seconds, 2^31 - 1, which falls on
  // this moment in 2038.
  EXPECT_EQ(Load::LoadDateTime("k"), DateTime(2038, 1, 19, 3, 14, 7));
  EXPECT_EQ(Load::LoadDateTime("absent"), DateTime::UnixEpoch());
}

TEST_F(SaveTest, RecordFilesStayInTheirFolderAndKeepTheirType) {
  _BinaryFormatter::BinarySerialize(AutoDelete{{"a"}}, "marks");
  EXPECT_TRUE(std::filesystem::exists(Engine::Get().DataFolder() / "files/marks"));
  EXPECT_EQ(_BinaryFormatter::BinaryDeserialize<AutoDelete>("marks").ContentList.at(0), "a");
  EXPECT_THROW(_BinaryFormatter::BinaryDeserialize<UserInfo>("marks"), FormatError);
  // A name that leads out of the folder is refused.
  EXPECT_THROW(_BinaryFormatter::BinarySerialize(UserInfo(), "../out"), FormatError);
  _BinaryFormatter::DeleteFile("marks");
  EXPECT_FALSE(_BinaryFormatter::IsExistFile("marks"));

  // The game ships no built-in record, so reading one names what was asked for and finds nothing.
  EXPECT_THROW(_BinaryFormatter::BinaryDeserializeFromResources<AutoDelete>("marks.bytes"),
               FormatError);
  EXPECT_TRUE(WasLogged("BinaryDeserializeFromFileStream.FilePath edit result : marks"));

  using namespace SystemUtils;
  // On iOS the last two parts of the data path give way to the Documents folder beside the app.
  EXPECT_EQ(FilePathForPlatform("a", Platform::iOS, "/x/Game.app/Data"), Path("/x/Documents/a"));
  EXPECT_EQ(FilePathForPlatform("a", Platform::Other, "/x/files"), std::nullopt);
}

}  // namespace
}  // namespace plumtail
