/*
 * Exercises what the game exchanges with the world around it: saved files, images, logs, sound,
 * links, downloads and the scripted driver. Tests of the data folder start players of their own on
 * temporary folders, since a folder admits one game at a time; the fixture's tests share its
 * player, whose waiting moves sound and downloads along. The download test brings its own local
 * server and so needs no outside network.
 */
#include <httplib.h>

#include "base/format.h"
#include "base/log.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/assets/bitmap.h"
#include "engine/audio/audio.h"
#include "engine/os/desktop.h"
#include "engine/os/download.h"
#include "engine/os/preferences.h"
#include "support/play_test.h"
#include "support/program.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using ServicesTest = PlayTest;

TEST(PreferencesTest, ReachTheDiskAtTheEndOfTheFrame) {
  const TemporaryFolder folder;
  Player player({.data_folder = folder.Location()});
  Preferences::Get().SetText("name", "고양이");
  // One step is enough to save, and the file is read while the player still lives, so a save made
  // only on closing would not pass.
  player.Step();
  EXPECT_THAT(ReadFile(folder / "preferences.json").value(), HasSubstr("고양이"));
}

TEST(PreferencesTest, EachDamagedFileIsKeptAside) {
  const TemporaryFolder folder;
  // One text is cut off in the middle, the other is whole JSON but a list rather than an object.
  // The second pass overwrites the good file that the first one saved, so two damaged copies must
  // end up under separate numbers.
  for (const char* damaged : {"{\"id\": \"cut", "[1]"}) {
    WriteFile(folder / "p", damaged);
    Preferences(folder / "p").SetNumber("count", 3);
  }
  EXPECT_EQ(ReadFile(folder / "p.damaged-1"), "{\"id\": \"cut");
  EXPECT_EQ(ReadFile(folder / "p.damaged-2"), "[1]");
  const Preferences read(folder / "p");
  EXPECT_EQ(read.Number("count"), 3);
  // The key exists but holds a number, so asking for it as text gives nothing.
  EXPECT_FALSE(read.Text("count"));
}

// The pixels are kept multiplied by their alpha; the files hold them as they are seen.
TEST(BitmapTest, EncodedImagesReadBackAsTheyWereDrawn) {
  Bitmap bitmap(64, 48);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // The right half is already multiplied: green 64 at alpha 128 is seen as 64 * 255 / 128,
      // about 127, and blue 32 as about 63.
      bitmap.At(x, y) = x < 32 ? Bitmap::Pixel{200, 40, 0, 255} : Bitmap::Pixel{0, 64, 32, 128};
    }
  }
  const Bitmap png = Bitmap::Decode(bitmap.EncodePng()).value();
  EXPECT_EQ(png.pixels, bitmap.pixels);

  const Bitmap jpeg = Bitmap::Decode(bitmap.EncodeJpeg()).value();
  ASSERT_EQ(std::pair(jpeg.width, jpeg.height), std::pair(64, 48));
  // JPEG is lossy and has no alpha, so each colour may be off by up to 7 and the alpha must read
  // as opaque. The points compared lie 24 columns from the seam at x = 32, where the halves could
  // bleed into each other.
  const auto near = [](Bitmap::Pixel seen, Bitmap::Pixel expected) {
    return std::abs(seen.r - expected.r) < 8 && std::abs(seen.g - expected.g) < 8 &&
           std::abs(seen.b - expected.b) < 8 && seen.a == 255;
  };
  EXPECT_PRED2(near, jpeg.At(8, 24), (Bitmap::Pixel{200, 40, 0, 255}));
  // Without its alpha, the colour of the translucent half at full strength.
  EXPECT_PRED2(near, jpeg.At(56, 24), (Bitmap::Pixel{0, 127, 63, 255}));
}

TEST(DataFolderTest, ASecondGameIsRefused) {
  const TemporaryFolder scratch;
  // A shell would split this path, expand it and end it.
  const Path folder = scratch / "My 'data' \"folder\" $HOME #1; ü";
  // Never used again, but it must live until the second process has ended, as it is what occupies
  // the folder.
  const Player first({.data_folder = folder});
  Program second({(InstallFolder() / "../bin/plumtail").string(), "--data-dir", folder.string()},
                 {.errors = scratch / "said"});
  EXPECT_EQ(second.Wait(), 2);
  EXPECT_THAT(ReadFile(scratch / "said").value(), HasSubstr("another game is already running"));
}

// The log of a game that closed by itself is kept past the next start, and a game that the lock
// turns away moves neither log.
TEST(DataFolderTest, TheLastStartsLogIsKeptBesideThisOne) {
  const TemporaryFolder scratch;
  const Path folder = scratch / "data";
  {
    const Player last({.data_folder = folder});
    LogInfo("the last start's line");
  }
  // The block above has closed the last player by now; otherwise this one would be refused the
  // folder.
  const Player next({.data_folder = folder});
  LogInfo("the next start's line");
  // Started after the second line is logged: had it moved the logs, that line would turn up in the
  // previous log and the checks below would fail.
  Program refused({(InstallFolder() / "../bin/plumtail").string(), "--data-dir", folder.string()},
                  {.errors = scratch / "said"});
  EXPECT_EQ(refused.Wait(), 2);

  const std::string previous = ReadFile(folder / "game.previous.log").value_or("");
  const std::string log = ReadFile(folder / "game.log").value_or("");
  EXPECT_THAT(previous, HasSubstr("the last start's line"));
  EXPECT_THAT(previous, Not(HasSubstr("the next start's line")));
  EXPECT_THAT(log, HasSubstr("the next start's line"));
  EXPECT_THAT(log, Not(HasSubstr("the last start's line")));
}

TEST_F(ServicesTest, DamagedAssetsGiveErrorsThatNameThem) {
  // The sprite's bytes only begin like a PNG. The pack itself is well formed, so it opens, and the
  // damage shows only when the pixels are asked for, as a logged error instead of an exception.
  const std::string pack = WriteAssetPack({{AssetKind::Sprite, "smudge", "\x89PNG...", {8, 8}}});
  EXPECT_THAT([&] { Bundle("cats.pack", pack.substr(10)); },
              ThrowsMessage<FormatError>(HasSubstr("cats.pack")));
  EXPECT_THAT(
      [] {
        Bundle("b", WriteAssetPack({{AssetKind::Skeleton, "tom", "<s><slot bone='x'/></s>"}}));
      },
      ThrowsMessage<FormatError>(HasSubstr("tom")));
  ExpectLoggedError("\"smudge\" is damaged");
  Bundle("cats.pack", pack).sprites.Find("smudge")->Pixels();
}

TEST_F(ServicesTest, EveryLayoutBuildsItsNodes) {
  for (const std::string& name : Layouts::Get().Library().Names()) {
    EXPECT_NO_THROW(Layouts::Get().Library().Expanded(name)) << name;
  }
}

TEST_F(ServicesTest, ChannelsKeepTimeWithoutASoundCard) {
  const SoundPtr bell = Bundle::BuiltIn().sounds.Find("Sounds/effects/bell");
  Audio& audio = Audio::Get();
  audio.Play(0, bell, false);
  audio.Play(15, bell, true);
  player.Wait(bell->seconds / 2);
  // Half the bell's length has passed here. After the next wait it is one and a half, so the
  // channel played once has fallen silent while the repeating one goes on.
  EXPECT_TRUE(audio.IsPlaying(0));
  player.Wait(bell->seconds);
  EXPECT_TRUE(!audio.IsPlaying(0) && audio.IsPlaying(15));
}

TEST_F(ServicesTest, ALinkIsOneArgumentAndOnlyEverALink) {
  // The first would read as an option and the second names a local file; neither may start
  // anything. The third has a space and shell characters, yet must arrive as one argument.
  for (const char* link : {"--version", "file:///etc/passwd", "https://a.example/?q=$(x); y"}) {
    Desktop::Get().OpenLink(link);
  }
  EXPECT_THAT(Desktop::Get().started,
              ElementsAre(ElementsAre("xdg-open", "https://a.example/?q=$(x); y")));
}

TEST_F(ServicesTest, ADownloadAnswersFailsOrTimesOut) {
  std::atomic<bool> released = false;
  httplib::Server server;
  // A connection that the client kept open would hold up the stop until it timed out.
  server.set_keep_alive_max_count(1);
  server.Get("/fish",
             [](const auto&, auto& answer) { answer.set_content("mackerel", "text/plain"); });
  server.Get("/local",
             [](const auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
  server.Get("/silent", [&](const auto&, auto&) { released.wait(false); });
  server.Get("/shoal", [](const auto&, auto& answer) {
    answer.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      sink.write("mackerel", 8);
      sink.done();
      return true;
    });
  });
  // The port is bound before the serving thread starts, so an early request waits in the queue
  // instead of being refused.
  const std::string address =
      "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  std::jthread serving([&] { server.listen_after_bind(); });

  const Ref<Component> owner = CreateNode("Owner")->Add<Component>();
  // Turns the callback into a return value by running the player until the answer has come.
  const auto fetch = [&](const char* page) {
    std::optional<HttpResult> result;
    Download(*owner, address + page, [&](HttpResult answer) { result = std::move(answer); });
    player.Until([&] { return result.has_value(); }, page);
    return *result;
  };
  EXPECT_EQ(fetch("/fish").body, "mackerel");
  EXPECT_EQ(fetch("/none").status, 404);
  EXPECT_FALSE(fetch("/local").Succeeded());
  // With a length declared and without: neither is kept.
  for (const char* page : {"/fish", "/shoal"}) {
    // "mackerel" is 8 bytes, one more than allowed.
    HttpTransfer transfer({.url = address + page, .largest_answer = 7});
    HttpTransfer::WaitForAll(std::chrono::seconds(30));
    ASSERT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Result().outcome, HttpResult::Outcome::TooLarge) << page;
    EXPECT_EQ(transfer.Result().body, "") << page;
  }
  // Shortened only now, so that the fetches above keep the usual patience; the silent page would
  // otherwise hold the test up.
  player.patience = std::chrono::milliseconds(20);
  EXPECT_EQ(fetch("/silent").outcome, HttpResult::Outcome::Aborted);
  // The handler must be let go before the stop, since the serving thread can't finish while a
  // request is still being handled.
  released = true;
  released.notify_all();
  server.stop();
}

TEST(DriverTest, StopsAtTheFirstLineThatFails) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(
      Drive(ParseScript("# A comment\nrelaunch\nexpect \"No such\"\nfly", "walk.txt"), {}, ""), 1);
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::AllOf(HasSubstr("walk.txt:3: expect No such"), testing::Not(HasSubstr("fly"))));
}

// A sprite that could not be found leaves its image empty, and the driver's shots look for that.
TEST_F(ServicesTest, TheDriverFindsImagesThatShowNoSprite) {
  Build(
      "<image name='Hole' width='40' height='40'/>"
      "<image name='Shut' width='40' height='40' active='false'/>"
      "<image name='Drawn' width='40' height='40' sprite='icons/clock'/>");
  // Exactly one match: the inactive image is passed over though it has no sprite either, and the
  // last one has its sprite.
  EXPECT_THAT(screen::EmptyImages(), ElementsAre(HasSubstr("Hole")));
}

}  // namespace
}  // namespace plumtail
