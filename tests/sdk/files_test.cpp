/*
 * Checks the two places where player data and packaged assets touch the disk: the preference save
 * with its backup copy, and the reader for the zip package. The preference tests write through the
 * static store and read back through a fresh model, so they see what was saved and not what is in
 * memory. The package tests build archives as byte strings, write them to a temporary folder and
 * open them there. Both halves feed in damaged bytes and expect either the backup or one of the
 * known exceptions.
 */
#include <fstream>

#include "base/cipher.h"
#include "base/formats/zip.h"
#include "engine/os/preferences.h"
#include "sdk/money/ads/ad_mgr.h"
#include "sdk/publisher/package/path_util.h"
#include "sdk/publisher/package/streaming_asset_stream.h"
#include "sdk/publisher/package/zip_directory.h"
#include "sdk/publisher/preferences/xpref_store.h"
#include "sdk/sdk_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// Gives the lowest size bytes of the number, least significant first: Le(8, 2) is 8 then 0. Once
// the number is shifted out only zeros follow, so Le(0, 22) is plain filler. A -1 converts to all
// ones, so Le(-1, 4) is four bytes of 0xFF.
std::string Le(uint64_t number, int size) {
  std::string bytes;
  for (; size > 0; --size, number >>= 8) bytes += static_cast<char>(number);
  return bytes;
}

// Quicker than the game's own, which waits for the disk.
void Put(const Path& file, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed before Put returns and the next reader
  // finds the whole file.
  std::ofstream(file, std::ios::binary) << bytes;
}

class PreferenceFileTest : public PlayTest {
 protected:
  static constexpr char kName[] = "xprefstore.sav";
  static constexpr char kCopy[] = "xprefstore.sav_bkdata";

  // The header takes 16 bytes: an 8-byte marker, the checksum at offset 8 and the body's length at
  // offset 12. The tests below cut and patch files by these offsets.
  static std::string Framed(const std::string& body) {
    return "SAVEDATA" + Le(Crc32(body), 4) + Le(body.size(), 4) + body;
  }
  XPrefStoreSaveModel Reloaded() const {
    XPrefStoreSaveModel model;
    model.LoadFromData(file.parent_path(), kName);
    return model;
  }

  const Path file = XPrefStore::GetSavePath();
};

// Keys ignore case, but the pools treat a second spelling differently. The int entry keeps "Cups"
// in its Key field when "CUPS" is set, while the vector entry stays filed under "Spot" and takes
// "SPOT" as its Key.
TEST_F(PreferenceFileTest, TheFileAndItsCopyHaveTheirBytes) {
  XPrefStore::SetInt("Cups", 1);
  XPrefStore::SetInt("CUPS", 2);
  XPrefStore::SetFloat("milk", 0.1f);
  XPrefStore::SetBool("hot", true);
  XPrefStore::SetVector2("Spot", {0, 0});
  XPrefStore::SetVector2("SPOT", {1.5, 2});
  XPrefStore::SetString("gone", "soon");
  XPrefStore::SetVector3("gone", {1, 2, 3});
  // One delete, in yet another spelling, has to leave both the string pool and the three-part
  // vector pool empty.
  XPrefStore::DeleteKey("Gone");
  XPrefStore::Save();
  const std::string bytes = Framed(
      R"({"strPool":{},"floatPool":{"milk":{"Key":"milk","Value":0.1}},)"
      R"("intPool":{"Cups":{"Key":"Cups","Value":2}},"boolPool":{"hot":{"Key":"hot","Value":true}},)"
      R"("vector2Pool":{"Spot":{"Key":"SPOT","ValueX":1.5,"ValueY":2.0}},"vector3Pool":{},)"
      R"("IsLoaded":false})");
  EXPECT_EQ(ReadFile(file), bytes);
  // The copy is Base64 of the whole file, header included, so it can be checked by the same
  // checksum.
  EXPECT_EQ(Preferences::Get().Text(kCopy), EncodeBase64(bytes));
  EXPECT_EQ(Reloaded().GetVector2("spot", {}), Vec2(1.5, 2));

  // Equal content is not written again, and a missing file is not restored.
  std::filesystem::remove(file);
  XPrefStore::SetInt("cups", 2);
  XPrefStore::Save();
  // The copy still holds the key at this point, so its absence shows that Save skipped the write
  // and that loading did not fall back.
  EXPECT_FALSE(Reloaded().HasKey("cups"));
}

TEST_F(PreferenceFileTest, AnyDamageGivesWayToTheCopy) {
  XPrefStore::SetInt("cups", 2);
  XPrefStore::SetFloat("milk", INFINITY);
  XPrefStore::Save();
  const std::string sound = *ReadFile(file);
  std::vector<std::string> files = Damaged(sound);
  // Overwrites the length field at offset 12 with the largest int, far more than the file holds. A
  // reader that trusted it would run past the end or reserve too much.
  files.push_back(std::string(sound).replace(12, 4, Le(INT32_MAX, 4)));
  files.push_back(Framed("{\"intPool\":[]}"));
  // A body that passes its checksum and still does not read is an error.
  ExpectLoggedError("not a valid json");
  ExpectLoggedError("a JSON value is not");
  for (const std::string& bytes : files) {
    Put(file, bytes);
    EXPECT_EQ(Reloaded().GetInt("cups", 0), 2);
  }
  // The file still holds the last damaged bytes, so this infinity comes out of the copy. It shows
  // that a non-finite float survives being written as JSON.
  EXPECT_EQ(Reloaded().GetFloat("milk", 0), INFINITY);

  // Skips the 16-byte header and frames each damaged body anew. Checksum and length then match, so
  // the damage reaches the JSON reader instead of being stopped before it.
  for (const std::string& body : Damaged(sound.substr(16))) {
    Put(file, Framed(body));
    // The fallback is spoilt too, with no frame and no Base64, because a good copy would hide a
    // failure in reading the file.
    Preferences::Get().SetText(kCopy, body);
    EXPECT_NO_THROW(Reloaded());
  }
  // Five bytes cannot hold the header. With no usable copy either, the model counts as loaded but
  // is empty.
  Put(file, "short");
  EXPECT_TRUE(Reloaded().IsLoaded() && !Reloaded().HasKey("cups"));
}

TEST_F(PreferenceFileTest, AFailedSaveIsTriedAgain) {
  XPrefStore::SetInt("cups", 2);
  // A folder that is not empty stands where the file should go, so the write cannot succeed.
  std::filesystem::create_directories(file / "in the way");
  ExpectLoggedError(kName);
  XPrefStore::Save();
  std::filesystem::remove_all(file);
  // Nothing has changed since the failed save. As equal content is not written twice, the failed
  // attempt must not have been remembered as written.
  XPrefStore::Save();
  EXPECT_EQ(Reloaded().GetInt("cups", 0), 2);
}

class PackageTest : public testing::Test {
 protected:
  // Each call overwrites the same package.zip, so a test finishes with one package before it opens
  // the next.
  StreamingAssetStream Open(const std::string& bytes) const {
    Put(folder / "package.zip", bytes);
    return StreamingAssetStream(folder / "package.zip");
  }

  // One entry, "assets/a", whose sizes and offset stand in ZIP64 fields.
  static std::string Zip64(uint64_t compressed_size = 3) {
    const std::string local =
        "PK\3\4" + Le(0, 22) + Le(8, 2) + Le(2, 2) + "assets/a" + Le(0, 2) + "cat";
    // The 0xFF bytes in the ordinary size and offset fields send the reader to the extra field.
    // That has id 1 and 24 bytes: the full size 3, the compressed size and the offset 0. With its
    // 4-byte head it makes the 28 given as the extra length.
    const std::string directory = "PK\1\2" + Le(0, 16) + Le(-1, 8) + Le(8, 2) + Le(28, 2) +
                                  Le(0, 10) + Le(-1, 4) + "assets/a" + Le(1, 2) + Le(24, 2) +
                                  Le(3, 8) + Le(compressed_size, 8) + Le(0, 8);
    // The local part is 43 bytes and the directory 82, so the locator points to 125, where the
    // ZIP64 end record starts. The plain end record holds 0xFF in its counts, size and offset.
    return local + directory + "PK\6\6" + Le(0, 20) + Le(1, 8) + Le(1, 8) + Le(0, 8) +
           Le(local.size(), 8) + "PK\6\7" + Le(0, 4) + Le(local.size() + directory.size(), 8) +
           Le(1, 4) + "PK\5\6" + Le(0, 4) + Le(-1, 4) + Le(-1, 8) + Le(0, 2);
  }

  const TemporaryFolder folder;
  const std::string sound = WriteZip({{"assets/conf/a.json", "\uFEFFone\r\ntwo\n"},
                                      {"assets/conf/deep/b.json", "b"},
                                      {"assets/top.json", "0123456789"},
                                      {"assets/top.txt", ""},
                                      {"assets/bin/code", "x"},
                                      {"other", "x"}});
};

// The start count among them: a game that carried the last one's would show the publisher's
// panels of a player who has started many times.
TEST(PreferencesTest, ANewGameReadsThemFromItsOwnFolder) {
  {
    Player first({.language = "English"});
    XPrefStore::SetInt("APPSTART_TIMES", 7);
  }
  Player next({.language = "English"});
  EXPECT_FALSE(XPrefStore::HasKey("APPSTART_TIMES"));
}

TEST_F(PackageTest, StoredAssetsAreFoundHoweverTheyAreSpelt) {
  // With 4090 spaces behind it, the 22-byte end record starts 4112 bytes before the end of the
  // file. A backward search in blocks of 4096 would see it cut in two.
  const StreamingAssetStream package = Open(sound + std::string(4090, ' '));
  for (const char* path : {"/Conf/A.json", "conf//./a.json", "\"x/../conf/a.json\""}) {
    EXPECT_THAT(package.ReadAllLines(path), ElementsAre("one", "two"));
  }
  // The first is stored under assets/ and still must not be found. The second is only the
  // beginning of "conf", not a folder.
  EXPECT_FALSE(package.FileExists("bin/code") || package.DirectoryExists("con"));
  EXPECT_THAT(package.GetFiles("/", "*.JSON"), ElementsAre("top.json"));
  // Results keep the folder as the caller spelt it, with the doubled slash reduced to one.
  EXPECT_THAT(package.GetFiles("./conf//", "?.json", SearchOption::AllDirectories),
              ElementsAre("./conf/a.json", "./conf/deep/b.json"));
  EXPECT_THAT([&] { package.FileExists("../a"); }, ThrowsMessage<PackageIoError>(StrEq("AAA")));
  EXPECT_THROW(package.FileExists("a|b"), PackageIoError);
  EXPECT_THROW(package.OpenRead("none"), PackageIoError);

  EXPECT_EQ(Open(Zip64()).ReadAllBytes("a"), "cat");
  // The entry is stored uncompressed, so sizes of 2 and 3 contradict each other. The package opens
  // all the same and only this entry is left out.
  EXPECT_FALSE(Open(Zip64(2)).FileExists("a"));
}

TEST_F(PackageTest, AStreamStaysInsideItsEntry) {
  // The package object is a temporary that is gone after this line, so the stream has to work
  // without it.
  ReadOnlyStream stream = Open(sound).OpenRead("top.json");
  stream.Seek(-3, std::ios::end);
  EXPECT_EQ(stream.Read(100), "789");
  // The read stopped at position 10, so this would land on -1. The refused seek must not move the
  // stream, or the next one, by -10, would not reach the start.
  EXPECT_THROW(stream.Seek(-11, std::ios::cur), PackageIoError);
  stream.Seek(-10, std::ios::cur);
  EXPECT_EQ(stream.Read(2), "01");
  stream.Seek(INT64_MAX);
  EXPECT_EQ(stream.Read(1), "");
}

TEST_F(PackageTest, DamageIsACleanError) {
  const size_t end = sound.size() - 22;
  // Offsets count from the end record. At 8 lie two 16-bit entry counts, and 0x10001 sets both to
  // 1 although six entries exist. At 19 lies the top byte of the directory's offset, so a 1 there
  // points 16 MiB or more into a tiny file.
  for (const auto& [bytes, fault] :
       {std::pair{std::string(sound).replace(end + 8, 4, Le(0x10001, 4)), "Number of entries"},
        {std::string(sound).replace(end + 4, 1, "\1"), "SplitSpanned"},
        {std::string(sound).replace(end + 19, 1, "\1"), "FieldTooBigOffsetToCD"},
        {std::string(sound).replace(0, 1, "?"), "Local file header corrupt"},
        {sound.substr(0, end), "SignatureConstant"},
        {Zip64(-1), "FieldTooBigCompressedSize"},
        {WriteZip({{"assets/a", ""}, {"assets/A", ""}}), "Paths duplicate! assets/A"}}) {
    EXPECT_THAT([&] { Open(bytes); }, ThrowsMessage<std::exception>(HasSubstr(fault)));
  }
  for (const std::string& whole : {sound, Zip64()}) {
    for (const std::string& bytes : Damaged(whole, 1500)) {
      try {
        const StreamingAssetStream package = Open(bytes);
        for (const char* name : {"a", "top.json"}) {
          if (!package.FileExists(name)) continue;
          // An entry lies inside its archive beside the headers, so its content must be shorter
          // than the file. A size taken from a damaged field without a check would break this.
          EXPECT_LT(package.ReadAllBytes(name).size(), bytes.size());
        }
      } catch (const ZipArchiveException&) {
      } catch (const PackageIoError&) {
      }
    }
  }
}

TEST_F(PackageTest, TheGamesOwnIsIndexedWithTheAdConfiguration) {
  // The order matters: the shared package is expected to throw until reading the ad configuration
  // has indexed it.
  EXPECT_THROW(StreamingAssetStream::Instance(), std::logic_error);
  ASSERT_TRUE(TesserasAdMgr::GetConfig());
  EXPECT_THAT(StreamingAssetStream::Instance().ReadAllText("tdconf.json"), HasSubstr("ChannelID"));
}

}  // namespace
}  // namespace plumtail
