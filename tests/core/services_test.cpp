/*
 * Runs the clock, the sound channels and the main system's helpers on simulated time. The clock
 * tests hold back the server's answer and deliver it by hand, so each stage before and after it
 * can be checked. The sound tests read channel numbers and volumes back from the audio layer while
 * time is moved on step by step. Music and effects share one set of channels, and therefore the
 * order in which sounds start decides which channel each gets.
 */
#include "core/hooks.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/os/desktop.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

class TimeSysTest : public PlayTest {
 protected:
  // The request for the server's time is kept, not answered. A test plays the server by calling
  // the stored callback when it chooses.
  TimeSysTest() {
    hooks::ask_server_time = [this](Callback<DateTime> on_time) { answer = std::move(on_time); };
    hooks::show_loading = [this](bool shown) { is_covered = shown; };
    // Counts the calls and reports success each time.
    hooks::check_game_value_on_server = [this] { return ++checks > 0; };
  }

  const DateTime noon{2030, 5, 5, 12, 0, 0};
  Callback<DateTime> answer;
  bool is_covered = false;
  int checks = 0;
};

TEST_F(TimeSysTest, FollowsTheDeviceUntilTheServerAnswers) {
  bool is_done = false;
  TimeSys::Instance().InitClock([&] { is_done = true; });
  player.Step();
  // Leaving and returning before the first answer must not bring up the loading cover.
  Engine::Get().Leave();
  EXPECT_FALSE(is_covered);
  Engine::Get().Return(0);
  // Until the server answers, the clock is the device's UTC time moved nine hours ahead.
  EXPECT_EQ(Now(), player.UtcNow().AddHours(9));
  EXPECT_FALSE(is_done);

  answer(noon);
  EXPECT_TRUE(is_done);
  player.Wait(3.1);
  EXPECT_NEAR((Now() - noon).TotalSeconds(), 3, 0.1);
}

TEST_F(TimeSysTest, APauseIsNotCountedTwice) {
  TimeSys::Instance().InitClock({});
  answer(noon);
  player.Step();
  // An hour's absence makes the clock ask again. It covers the screen, checks the game values once
  // and falls back to the device's time until the new answer arrives.
  player.Skip(3600);
  EXPECT_TRUE(is_covered);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(Now(), player.UtcNow().AddHours(9));

  answer(noon.AddHours(1));
  EXPECT_FALSE(is_covered);
  player.Wait(2);
  // The second answer already contains the hour away, so with the wait the clock stands a little
  // over 3600 seconds past noon. Adding the absence once more would give about 7200.
  EXPECT_NEAR((Now() - noon).TotalSeconds(), 3601.5, 0.6);
}

using SoundTest = CoreTest;

TEST_F(SoundTest, MusicCrossesOverToThePlayersVolume) {
  main.SoundVolume_BGM = 0.8f;
  SoundSystem::Instance().PlayBGM("day");
  // Names match in any case, so this is the music already playing and must not start again. The
  // list at the end holds it once.
  SoundSystem::Instance().PlayBGM("DAY");
  // The old music fades out over three seconds and the new one fades in over two. After one second
  // the volumes are 0.8 * 2/3 = 0.53 and 0.8 * 1/2 = 0.4.
  SoundSystem::Instance().PlayBGM("night", 3, 2);
  player.Wait(1);
  EXPECT_NEAR(SoundManager::GetSingleton().GetVolume(0), 0.53f, 0.03f);
  EXPECT_NEAR(SoundManager::GetSingleton().GetVolume(1), 0.4f, 0.03f);
  player.Wait(2.1);
  EXPECT_FALSE(Audio::Get().IsPlaying(0));

  // An unknown name is logged and leaves the current music playing.
  SoundSystem::Instance().PlayBGM("unwritten");
  ExpectLoggedError("There is no music \"unwritten\"");
  EXPECT_TRUE(Audio::Get().IsPlaying(1));
  EXPECT_THAT(sounds, testing::ElementsAre("day", "night"));
}

TEST_F(SoundTest, EffectsTakeIdleChannelsAndEndWithTheScene) {
  // This name belongs to a piece of music, not an effect, so nothing starts and the call hands
  // back its third argument.
  EXPECT_EQ(PlaySE("day", false, 5), 5);
  ExpectLoggedError("There is no sound effect \"day\"");
  EXPECT_EQ(PlaySE("BELL", true), 0);
  // Each call takes the lowest idle channel. With channel 0 in use, fifteen more fill all sixteen,
  // and the next call gets -1 without cutting off a sound.
  for (int channel = 1; channel < 16; ++channel) EXPECT_EQ(PlaySE("bell"), channel);
  EXPECT_EQ(PlaySE("bell"), -1);

  Layouts::Get().Library().Add("test", "<layouts><scene name='Empty'/></layouts>");
  main.LoadScene("Empty");
  EXPECT_EQ(main.NowSceneName, "Empty");
  player.Step();
  // The sound started with true outlasts the change of scene, while the others are stopped.
  EXPECT_TRUE(Audio::Get().IsPlaying(0));
  EXPECT_FALSE(Audio::Get().IsPlaying(1));

  main.SoundVolume_SE = 0;
  // With the volume at zero the call still returns the lowest idle channel, but a step later
  // nothing plays there.
  EXPECT_EQ(PlaySE("bell"), 1);
  player.Step();
  EXPECT_FALSE(Audio::Get().IsPlaying(1));
}

TEST_F(SoundTest, MutingTheEffectsLeavesTheMusic) {
  // The first flag mutes effects and the second music. They are set before anything plays, so they
  // must also reach sounds that start later.
  SoundManager::GetSingleton().SetGlobalMuteSetting(true, false);
  SoundSystem::Instance().PlayBGM("day");
  EXPECT_TRUE(Audio::Get().At(PlaySE("bell")).muted);
  EXPECT_FALSE(Audio::Get().At(0).muted);
  EXPECT_TRUE(Audio::Get().At(0).ignores_output_volume);
}

TEST_F(SoundTest, AMaskPicksTheChannelAndAClipIsFoundOnEveryOne) {
  SoundManager& mixer = SoundManager::GetSingleton();
  const SoundPtr purr = SoundClip::FromBytes("purr", "");
  // The mask has bits 2 and 5 set, so those channels are used in turn. The third call gets -1 even
  // though other channels are idle.
  for (const int channel : {2, 5, -1}) EXPECT_EQ(mixer.PlayClip(purr, 0b100100, true), channel);
  const int bell = PlaySE("bell");
  mixer.SetVolume(purr, 0.25f);
  // Setting the volume by clip reaches each channel that plays it. Channel 5 is the second of the
  // two, so stopping at the first match would fail here.
  EXPECT_EQ(mixer.GetVolume(5), 0.25f);
  // Another clip object with the same name and bytes counts as the same clip.
  EXPECT_TRUE(mixer.IsPlaying(SoundClip::FromBytes("purr", "")));
  mixer.StopClip(purr);
  EXPECT_FALSE(mixer.IsPlaying(purr));
  EXPECT_TRUE(Audio::Get().IsPlaying(bell));
  // Called without arguments, it stops the bell as well.
  mixer.StopOthers();
  EXPECT_FALSE(Audio::Get().IsPlaying(bell));
}

TEST_F(SoundTest, ShufflingCrossesOverToTheFoldersNextFile) {
  SoundManager& mixer = SoundManager::GetSingleton();
  const Path working_folder = std::filesystem::current_path();
  // The music folder is found relative to the working folder, so that is moved into the test's
  // data folder and put back at the end.
  std::filesystem::current_path(Engine::Get().DataFolder());
  WriteFile("music/notes.txt", "");
  ExpectLoggedError("holds no Ogg file");
  mixer.ShuffleMusic();

  // The four letters that open every Ogg file are all these files contain.
  for (const char* file : {"music/a.ogg", "music/b.ogg"}) WriteFile(file, "OggS");
  mixer.ShuffleMusic();
  player.Wait(0.1);
  // The first file starts at full volume, with no fade.
  EXPECT_EQ(mixer.GetVolume(0), 0.5f);
  mixer.ShuffleMusic();
  player.Wait(2.5);
  // The crossover takes five seconds. Halfway through, both channels stand at half of 0.5, and
  // three seconds later the old one has stopped.
  for (const int channel : {0, 1}) EXPECT_NEAR(mixer.GetVolume(channel), 0.25f, 0.02f);
  player.Wait(3);
  EXPECT_FALSE(Audio::Get().IsPlaying(0));
  EXPECT_TRUE(Audio::Get().IsPlaying(1));
  // Which file comes first is left open, but the second must be the other one.
  EXPECT_THAT(sounds, testing::UnorderedElementsAre("a", "b"));
  std::filesystem::current_path(working_folder);
}

TEST_F(SoundTest, ClipsAreNamedInAnyCaseButOnlyOnce) {
  const SoundPtr purr = SoundClip::FromBytes("Purr", "");
  SoundSystem::Instance().StartInitialized({}, {purr});
  // The clip was registered with another spelling and is still found. For the same reason, adding
  // it again in lower case is refused as a duplicate.
  EXPECT_EQ(PlaySE("PURR", true), 0);
  EXPECT_THROW(SoundSystem::Instance().StartInitialized({}, {SoundClip::FromBytes("purr", "")}),
               std::invalid_argument);

  // With no music yet, the music channel is the first.
  SoundSystem::Instance().StopBGM();
  EXPECT_FALSE(Audio::Get().IsPlaying(0));
}

// Without a running engine the call returns -1 instead of failing.
TEST(SoundWithoutEngineTest, PlaysNothing) { EXPECT_EQ(PlaySE("touch"), -1); }

// Each test has a process of its own, so this one sees the state as the game first finds it.
TEST(MainSystemAtFirst, HoldsTheStartingValues) {
  const MainSystem& main = MainSystem::Instance();
  EXPECT_EQ(main.Lang, "Unknown");
  EXPECT_TRUE(main.isNewUser && main.PushEnable);
  EXPECT_FALSE(main.MyRoomAlwaysShow || main.isFixedPrice || main.isAllContents);
  EXPECT_EQ(main.MapScrollPos, 0.5f);
  EXPECT_EQ(main.SoundVolume_BGM, 1);
  EXPECT_EQ(main.SoundVolume_SE, 1);
  EXPECT_EQ(main.NowSceneName, "");
  EXPECT_TRUE(main.PictureCollection.empty() && main.CatCollection.empty());
  EXPECT_EQ(main.ImageIcons.begin(), main.ImageIcons.end());
  // Lookups made before anything is loaded come back empty instead of failing.
  EXPECT_FALSE(main.SpriteIcons("close"));
  EXPECT_FALSE(main.EventInven.IsValidId(1));
}

TEST(CountValueTest, VideosCountFilmsBoxesAndTripEndsButNotHearts) {
  const CountValue counts{
      .AdCountFilm = 2, .AdCountLesserRandomBox = 3, .AdCountTourEnd = 4, .AdCountReward = 5};
  // 2 + 3 + 4 = 9, and the five rewards are left out.
  EXPECT_EQ(counts.ADCount(), 9);
  EXPECT_EQ(CountValue().HideAndSeekCount() + CountValue().LesserRandomBoxCount(), 0);
}

using MainSystemTest = CoreTest;

TEST_F(MainSystemTest, TheStartLanguageIsStoredWhateverTheDevice) {
  Desktop::Get().language = "Korean";
  EXPECT_EQ(MainSystem::GetDeviceLanguage(), "Korean");
  EXPECT_EQ(MainSystem::LoadLocal_String("Language"), "English");
  Desktop::Get().language = "English";
  EXPECT_EQ(MainSystem::GetDeviceLanguage(), "Chinese");
}

TEST_F(MainSystemTest, LeftTimeUsesTheLargestUnitAboveOne) {
  // A unit is used when the time is more than one of it, and the number is then cut to a whole.
  // Exactly one day therefore reads as 24 hours, one and a half hours as 1 hr and 179 seconds as 2
  // min. Negative times fall through to seconds.
  const std::pair<double, const char*> cases[] = {
      {3 * 86400, "3 days"}, {2 * 86400, "2 days"}, {86400, "24 hr"}, {5400, "1 hr"},
      {179, "2 min"},        {60, "60 sec"},        {-5, "-5 sec"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(LeftTime(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(MainSystemTest, ClockTimeLeavesOutWholeDays) {
  // The form depends on the total time and the numbers on what is left after whole days. Exactly
  // one day therefore has hours and minutes, both zero. A negative time carries its sign in both
  // parts.
  const std::pair<double, const char*> cases[] = {{86400 + 2 * 3600 + 300, "2 hr 5 min"},
                                                  {86400, "0 hr 0 min"},
                                                  {3600, "1 hr 0 min"},
                                                  {3599, "59 min 59 sec"},
                                                  {-200, "-3 min -20 sec"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(ClockTime(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(MainSystemTest, PicturesFallBackOrAreNone) {
  EXPECT_TRUE(main.SpriteTownFrame("1"));
  EXPECT_TRUE(main.RoomSpine("room_fireplace"));
  EXPECT_FALSE(main.SpriteTownFrame("999"));
  // A name that leads into another folder finds nothing, even though a picture may lie there.
  EXPECT_FALSE(main.SpritePicture("../ui/close"));
  EXPECT_EQ(main.HideAndSeekSkeletonData("nobody"), main.HideAndSeekSkeletonData("temp"));
  EXPECT_TRUE(main.HideAndSeekSkeletonData("nobody"));

  // The shorter side is brought down to the limit and the other keeps the proportion. Smaller
  // pictures are not enlarged, and a limit of zero changes nothing.
  EXPECT_EQ(MainSystem::ResizeTexture(Bitmap(400, 200), 100), Vec2(200, 100));
  EXPECT_EQ(MainSystem::ResizeTexture(Bitmap(80, 60), 100), Vec2(80, 60));
  EXPECT_EQ(MainSystem::ResizeTexture(Bitmap(80, 60), 0), Vec2(80, 60));
  EXPECT_EQ(MainSystem::ResizeTexture(Bitmap(200, 400), 100), Vec2(100, 200));
}

TEST_F(MainSystemTest, APriceIsCheckedInHeartsOrStarsOnly) {
  main.User.Heart = 5;
  main.User.Cash = 5;
  EXPECT_TRUE(main.CheckPrice("heart", 5));
  EXPECT_FALSE(main.CheckPrice("cash", 6));
  // Other currencies are refused even at a price of zero.
  EXPECT_FALSE(main.CheckPrice("item", 0));
  // Checking a price does not spend anything.
  EXPECT_EQ(main.User.Heart, 5);
}

TEST_F(MainSystemTest, TheNextAccountInheritsNothing) {
  main.AddCollectedPicture({.PictureId = 1001011, .CatIdList = {101101}});
  main.TravelingData = {.TripID = "2", .isCompleteNow = true};
  main.isFixedPrice = true;
  main.LastPostIDX = 9;
  main.ClearAccountState();
  EXPECT_TRUE(main.PictureCollection.empty() && main.CatCollection.empty());
  // An account without a trip counts as having ended one.
  EXPECT_TRUE(main.TravelingData.isEnd);
  EXPECT_FALSE(main.TravelingData.isCompleteNow || main.isFixedPrice || main.LastPostIDX != 0);
}

}  // namespace
}  // namespace plumtail
