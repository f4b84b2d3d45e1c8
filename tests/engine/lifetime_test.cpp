/*
 * Follows components from creation to destruction and checks what ends with them, what outlives
 * them and what a failure leaves running. Probe writes each event it hears to one shared list, and
 * the tests compare that list after stepping the player. The later tests do the same for scenes,
 * for sprites and sounds whose bundle is gone, and for the clock and the random numbers.
 */
#include "engine/audio/audio.h"
#include "engine/chance.h"
#include "engine/widgets/image.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

// Shared by all probes and outliving each test. StartedProbe empties it, so what a probe hears
// while starting, or what an earlier test left, does not count.
std::vector<std::string> heard;

class Probe : public Component {
 public:
  bool throws_each_frame = false;

  // Never returns by itself, so it shows whether the engine ends a routine from outside. The first
  // word comes after a whole interval, not at once.
  Routine Tick(std::string word, double seconds) {
    for (;;) {
      co_await Seconds(seconds);
      heard.push_back(word);
    }
  }
  Routine Fail() {
    // Waiting a frame makes the exception come when the engine resumes the routine, not inside the
    // call that started it.
    co_await NextFrame();
    throw std::runtime_error("spilt milk");
  }
  Routine AfterFailure() {
    // A failure in an awaited routine is logged and does not reach the one that awaits it, so the
    // next line still runs.
    co_await Fail();
    heard.push_back("went on");
  }

 private:
  void OnCreate() override {
    heard.push_back("create");
    Handle("Ring", [](const std::string& text) { heard.push_back(text); });
  }
  void OnEnable() override { heard.push_back("enable"); }
  void OnStart() override { heard.push_back("start"); }
  void OnFrame() override {
    if (throws_each_frame) throw std::runtime_error("dropped a plate");
  }
  void OnDisable() override { heard.push_back("disable"); }
  void OnDestroy() override { heard.push_back("destroy"); }
  void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnQuit() override { heard.push_back("quit"); }
};

class LifetimeTest : public PlayTest {
 protected:
  // The probe sits on a child, so its path in the log is the given name followed by /Probe. The
  // step lets it start before the list is emptied.
  Ref<Probe> StartedProbe(const std::string& name = "Kitchen") {
    const Ref<Probe> probe = CreateNode(name)->AddChild("Probe")->Add<Probe>();
    player.Step();
    heard.clear();
    return probe;
  }
};

TEST(ComponentTest, HearsItsWholeLifeInOrder) {
  {
    // The player lives in a scope of its own because quit, disable and destroy are heard only as
    // it ends.
    Player player;
    const Ref<Node> node = CreateNode("Hidden");
    node->SetActive(false);
    node->Add<Probe>();
    player.Step();
    node->SetActive(true);
    // Posted before the component has started, yet heard after "start". The skip below then brings
    // pause, blur, focus and resume.
    Stage::Get().Post("Hidden", "Ring", "ding");
    player.Step();
    player.Skip(60);
  }
  EXPECT_THAT(heard, ElementsAre("create", "enable", "start", "ding", "pause", "blur", "focus",
                                 "resume", "quit", "disable", "destroy"));
}

TEST_F(LifetimeTest, DestroyingTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
  const Ref<Probe> probe = StartedProbe();
  const Ref<Node> parent = probe->Owner().Parent();
  parent->Destroy();
  // Until the frame ends the handle still works, but searches of the scene already pass the
  // component over.
  EXPECT_TRUE(probe);
  EXPECT_FALSE(FindInScene<Probe>());
  player.Step();
  EXPECT_THAT(heard, ElementsAre("disable", "destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Destroy(), std::logic_error);
  EXPECT_THROW(parent->Path(), std::logic_error);
}

TEST_F(LifetimeTest, RoutinesCallsTweensAndGuardsEndWithTheirComponent) {
  const Ref<Probe> probe = StartedProbe();
  const Ref<Node> other = CreateNode("Other");
  const Routine ticking = probe->Tick("tick", 1);
  probe->After(2, [] { heard.push_back("late"); });
  // The tween moves another node but belongs to the probe. It covers 300 units in 3 seconds, so
  // removing the probe at 1.5 seconds leaves the node near 150, and "moved" is never heard.
  probe->MoveTo(*other, {300, 0}, {3, Ease::Linear, Loop::None, [] { heard.push_back("moved"); }});
  const Callback<int> guarded = probe->Guard([](int) { heard.push_back("answer"); });

  player.Wait(1.5);
  guarded(1);
  probe->Remove();
  player.Wait(5);
  // The guard outlives its component as an object, but calling it now does nothing.
  guarded(2);
  EXPECT_THAT(heard, ElementsAre("tick", "answer", "disable", "destroy"));
  EXPECT_NEAR(other->Position().x, 150, 1);
  EXPECT_FALSE(ticking.IsRunning());
}

TEST_F(LifetimeTest, HidingEndsRoutinesButNotDelayedCalls) {
  const Ref<Probe> probe = StartedProbe();
  probe->Tick("tick", 1);
  probe->After(1, [] { heard.push_back("late"); });
  probe->SetActive(false);
  player.Wait(2);
  probe->SetActive(true);
  // Showing the component again does not restart the routine, or a tick would be heard within
  // these two seconds.
  player.Wait(2);
  EXPECT_THAT(heard, ElementsAre("disable", "late", "enable"));
}

TEST_F(LifetimeTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  ExpectLoggedError("Kitchen/Probe: dropped a plate");
  ExpectLoggedError("Garden/Probe: spilt milk");
  StartedProbe("Kitchen")->throws_each_frame = true;
  // The Kitchen probe already throws in the step that starts this one, and that step must still
  // reach the Garden.
  StartedProbe("Garden")->AfterFailure();
  player.Wait(0.1);
  EXPECT_THAT(heard, ElementsAre("went on"));
}

TEST_F(LifetimeTest, ALoadKeepsOnlyWhatAskedToBeKept) {
  Layouts::Get().Library().Add("test",
                               "<layouts><scene name='Next'><node name='New'/></scene></layouts>");
  const Ref<Probe> kept = StartedProbe("Kept");
  const Ref<Probe> dropped = StartedProbe("Dropped");
  kept->Owner().KeepAcrossScenes();
  Stage::Get().LoadScene("Next");
  // The load waits for the end of the frame, so the new scene is not there yet.
  EXPECT_FALSE(FindInScene("New"));
  player.Step();
  EXPECT_TRUE(kept && !dropped && FindInScene("New"));
}

TEST_F(LifetimeTest, ASpriteOutlivesItsBundle) {
  const std::string png = Bitmap(4, 4).EncodePng();
  // Two sprites share a name, and the first is the one found. Its size of 2 is given in the pack,
  // apart from the picture's 4 pixels, so the two checks below cannot be confused.
  auto bundle =
      std::make_shared<Bundle>("test", WriteAssetPack({{AssetKind::Sprite, "a", png, {2, 2}},
                                                       {AssetKind::Sprite, "a", png, {9, 9}}}));
  const Ref<Image> image = CreateNode("Image")->Add<Image>();
  image->SetSprite(bundle->sprites.Find("a"));
  bundle.reset();
  EXPECT_EQ(image->GetSprite()->Size(), Vec2(2));
  EXPECT_EQ(image->GetSprite()->Pixels().width, 4);
}

// The sprites and sounds of a file read their bytes from it when drawn or played, through the
// handle opened with it.
TEST_F(LifetimeTest, AssetsReadThePackTheyWereOpenedFrom) {
  const auto plain = [](int width, Bitmap::Pixel colour) {
    Bitmap bitmap(width, 3);
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = colour;
    return bitmap;
  };
  const Bitmap red = plain(5, {255, 0, 0, 255});
  const Bitmap blue = plain(7, {0, 0, 255, 255});
  const TemporaryFolder folder;
  const Path file = folder / "cats.pack";
  WriteFile(file, WriteAssetPack({{AssetKind::Table, "t", "a,b\n1,2\n"},
                                  {AssetKind::Sprite, "red", red.EncodePng(), {5, 3}},
                                  {AssetKind::Sprite, "blue", blue.EncodePng(), {7, 3}},
                                  {AssetKind::Sound, "sounds/purr.ogg", "OggS purr"}}));
  BundlePtr bundle = Bundle::Open(file);
  ASSERT_TRUE(bundle);
  const SpritePtr first = bundle->sprites.Find("red");
  const SpritePtr second = bundle->sprites.Find("blue");
  const SoundPtr purr = bundle->sounds.Find("sounds/purr.ogg");
  EXPECT_EQ(bundle->tables.Find("t")->text, "a,b\n1,2\n");
  bundle.reset();
  // A new version of the bundle arrives, and then it is forgotten.
  WriteFile(file, WriteAssetPack({{AssetKind::Sprite, "red", blue.EncodePng(), {7, 3}}}));
  // The pack's file is now replaced and gone, so the old pictures and sound can come only through
  // the handle that the sprites and the sound keep.
  std::filesystem::remove(file);
  EXPECT_EQ(first->Pixels().pixels, red.pixels);
  EXPECT_EQ(second->Pixels().pixels, blue.pixels);
  EXPECT_EQ(purr->name, "purr.ogg");
  EXPECT_EQ(purr->Bytes(), "OggS purr");
}

TEST_F(LifetimeTest, TimeAndChanceComeFromTheEngine) {
  const Ref<Probe> probe = StartedProbe();
  probe->Tick("a day", 86'400);
  // At scale 0 the date moves on but routines do not. Each skip is a day of 86,400 seconds, so the
  // date ends two days on although the routine has waited only one.
  Clock::Get().SetTimeScale(0);
  player.Skip(86'400);
  EXPECT_THAT(heard, testing::Not(testing::Contains("a day")));
  Clock::Get().SetTimeScale(1);
  player.Skip(86'400);
  EXPECT_THAT(heard, testing::Contains("a day"));
  EXPECT_EQ(Clock::Get().UtcNow().Date(), Player::FirstMoment().Date().AddDays(2));

  const auto draws = [](std::optional<uint64_t> seed) {
    SeedChance(seed);
    return std::array{RandomInt(0, INT32_MAX), RandomInt(0, INT32_MAX)};
  };
  EXPECT_EQ(draws(7), draws(7));
  // Without a seed two pairs of draws could be equal by chance, but only about once in 2^62.
  EXPECT_NE(draws(std::nullopt), draws(std::nullopt));
}

}  // namespace
}  // namespace plumtail
