#include "engine/os/display.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/geometry.h"
#include "engine/os/sdl.h"
#include "engine/scene/stage.h"
#include "engine/virtual_desktop.h"
#include "support/home_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using DisplayTest = PlayTest;

TEST_F(DisplayTest, DrawsAPictureOnlyWhenTheFrameChanged) {
  const Ref<Node> root = Build(R"(
      <box name="Paper" inset="40" fill="#fffaf2" radius="24"/>
      <image name="Paw" sprite="ui/paw" width="120" x="-100"/>
      <text name="Words" y="300" width="400" height="40" text="Unchanged"/>)");
  player.Step();
  Display& display = Display::Get();
  display.Present();
  const int64_t shown = display.PicturesShown();
  player.Wait(0.5);
  display.Present();
  EXPECT_EQ(display.PicturesShown(), shown) << "nothing moved";

  display.Invalidate();
  display.Present();
  EXPECT_EQ(display.PicturesShown(), shown + 1) << "the window lost its picture";

  root->Find("Paw")->SetPosition(root->Find("Paw")->Position() + Vec2(0.25f, 0));
  display.Present();
  EXPECT_EQ(display.PicturesShown(), shown + 2) << "a quarter of a pixel";
  root->Find("Words")->opacity = 0.5f;
  display.Present();
  EXPECT_EQ(display.PicturesShown(), shown + 3) << "a fainter text";
  display.SetBars(Color(0, 0, 0, 0.1f));
  display.Present();
  EXPECT_EQ(display.PicturesShown(), shown + 4) << "other bars";
}

// Only the parts that changed are drawn again, over the picture kept from the frame before, and
// the result must be the picture that drawing everything gives.
TEST_F(DisplayTest, RedrawingWhatChangedGivesTheWholePicture) {
  const Ref<Node> root = Build(R"(
      <box inset="0" fill="#a8d8c8"/>
      <box name="Card" width="300" height="200" y="200" fill="#fffaf2" radius="30"
           outline="#5b3a4a" outline-width="4"/>
      <image name="Paw" sprite="ui/paw" width="120" x="-180" y="-200"/>
      <text name="Words" y="-420" width="400" height="40" text="Far from the paw"/>
      <box name="Dot" width="60" height="60" x="19" y="-98" fill="#ffcf56"/>
      <box name="Lid" width="260" height="260" x="120" y="-200" fill="#5b3a4a" radius="40"
           outline="#f2708a" outline-width="6"/>)");
  player.Step();
  Display& display = Display::Get();
  display.Present();
  // The lid hides what moves under it wholly, but neither what it hides in part at its edge nor
  // what shows beside its rounded corner.
  const std::pair<const char*, Vec2> kMoves[] = {
      {"Paw", {0.37f, 0.5f}}, {"Paw", {160, 90}},  {"Card", {-3.5f, 1}},
      {"Words", {0, 0.2f}},   {"Paw", {40, -90}},  {"Lid", {-2, 3}},
      {"Paw", {0, -1}},       {"Paw", {-30, 130}}, {"Dot", {1, -1}}};
  const auto expect_whole = [&display](const std::string& what) {
    const int64_t shown = display.PicturesShown();
    display.Present();
    ASSERT_EQ(display.PicturesShown(), shown + 1) << what;
    EXPECT_EQ(display.UnlikeAFreshPicture().pixels, 0) << what;
  };
  for (const auto& [name, by] : kMoves) {
    root->Find(name)->SetPosition(root->Find(name)->Position() + by);
    expect_whole(name);
  }
  root->Find("Paw")->SetPosition(root->Find("Lid")->Position());
  expect_whole("under the lid");
  const int64_t shown = display.PicturesShown();
  for (const Vec2 by : {Vec2(1, 0), Vec2(0.5f, -2), Vec2(-1.5f, 2)}) {
    root->Find("Paw")->SetPosition(root->Find("Paw")->Position() + by);
    display.Present();
  }
  EXPECT_EQ(display.PicturesShown(), shown) << "what the lid hides wholly moved";
  root->Find("Lid")->SetActive(false);
  expect_whole("the lid gone");
  // Items that go and come, with one that moves beside them.
  for (const bool shows : {false, true}) {
    root->Find("Words")->SetActive(shows);
    root->Find("Paw")->SetPosition(root->Find("Paw")->Position() + Vec2(2, 0));
    expect_whole(shows ? "shown again" : "hidden");
  }
}

// A slow motion by whole pixels draws a picture only when it has gone a pixel further, where one
// that goes by fractions of a pixel draws one at every step.
TEST_F(DisplayTest, MotionByWholePixelsDrawsOnlyWhenItHasGoneAPixel) {
  for (const bool whole : {false, true}) {
    const Ref<Node> root = Build(std::string(R"(
        <box inset="0" fill="#a8d8c8"/>
        <box name="Cloud" width="120" height="60" x="0.3" fill="#fffaf2" radius="30">
          <animator start="drift">
            <clip name="drift" length="4" loop="true" steps="15" whole-pixels=")") +
                                 (whole ? "true" : "false") + R"(">
              <track property="x" keys="0:0 4:12" ease="linear"/>
            </clip>
          </animator>
        </box>)");
    player.Step();
    Display& display = Display::Get();
    display.Present();
    const int64_t shown = display.PicturesShown();
    for (int frame = 0; frame < 120; ++frame) {
      player.Step();
      display.Present();
    }
    // Two seconds at 3 units a second, on a canvas of a pixel a unit.
    EXPECT_NEAR(display.PicturesShown() - shown, whole ? 6 : 30, 1) << whole;
    EXPECT_EQ(display.UnlikeAFreshPicture().pixels, 0) << whole;
    root->Destroy();
  }
}

std::string SizeName(glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); }

// How the picture is kept from one frame to the next: by the window, or in a texture, as on
// desktops that lose it at each swap; and in the hidden window of the tests and the driver, or in
// one on a desktop, where X shows it.
struct PictureWay {
  bool on_a_desktop = false;
  bool kept_in_texture = false;
};

// What must be ready before the game starts: the desktop that its window opens on, and where that
// window first opens, and the switch of the kept texture.
class PictureWaySetUp {
 protected:
  explicit PictureWaySetUp(PictureWay way) {
    if (way.kept_in_texture) setenv("PLUMTAIL_KEPT_TEXTURE", "1", 1);
    if (!way.on_a_desktop) return;
    desktop.emplace();
    WriteFile(data / "window.json", fmt::format(R"({{"x": 0, "y": 0, "width": {}, "height": {}}})",
                                                kFirstWindow.x, kFirstWindow.y));
  }
  ~PictureWaySetUp() { unsetenv("PLUMTAIL_KEPT_TEXTURE"); }

  static constexpr glm::ivec2 kFirstWindow{456, 810};
  std::optional<VirtualDesktop> desktop;
  TemporaryFolder data;
};

// The picture kept from one frame to the next, drawn over only where the frame changed, must be
// the picture that a whole redraw gives, whatever the window's size and however it came to it:
// fractional scales put the edges of items between pixels, and often on their centres, and a
// resized window's graphics must follow it. The home map with its badge, its moving parts, and a
// window that comes and goes.
class KeptPictureTest : public testing::WithParamInterface<PictureWay>,
                        public PictureWaySetUp,
                        public HomeTest {
 protected:
  KeptPictureTest()
      : PictureWaySetUp(GetParam()),
        HomeTest("settled", {.data_folder = data.Location(),
                             .language = "English",
                             .window = GetParam().on_a_desktop}) {}

  // Gives the window each size in turn, with no frame between. On a desktop the game keeps its
  // window no smaller than it can use.
  void Resize(const std::vector<glm::ivec2>& sizes) {
    for (const glm::ivec2 size : sizes) {
      if (desktop) {
        desktop->Resize(VirtualDesktop::GameWindow(), size);
      } else {
        Display::Get().ResizeHidden(size);
      }
    }
  }
  // Until the game has seen the size that X gives its window.
  void Settle() {
    if (!desktop) return;
    const VirtualDesktop::Window window = VirtualDesktop::GameWindow();
    for (int poll = 0; poll < 1000; ++poll) {
      Display::Get().PollEvents([](Display::Request) {});
      glm::ivec2 seen;
      SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &seen.x, &seen.y);
      const glm::ivec2 size = desktop->SizeOf(window);
      if (seen == size && size.x >= 180 && size.y >= 320) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    FAIL() << "The game did not follow its window to " << SizeName(desktop->SizeOf(window));
  }
};

// A change of the window between two frames of the game.
struct WindowChange {
  // One after another, with no frame between.
  std::vector<glm::ivec2> sizes;
  // Once the game has seen the last of those, and before it draws at it.
  std::optional<glm::ivec2> as_it_draws;
};

TEST_P(KeptPictureTest, EqualsAWholeRedrawAtEveryWindowSize) {
  // Scales of 0.7125, 0.75, 0.625 and 0.5625, which put many edges on the centres of pixels, and
  // of 1.107, 1.108 and 0.469, the last two with bars beside or above the canvas. The window grows
  // and shrinks in width, in height and in both, goes to the sizes that a player can hardly
  // make, changes several times between two frames, and as the game draws.
  const WindowChange kChanges[] = {{{kFirstWindow}},
                                   {{{709, 1258}}},
                                   {{{1000, 1258}}},
                                   {{{1000, 1259}}},
                                   {{{480, 852}}},
                                   {{{480, 710}}},
                                   {{{400, 710}}},
                                   {{{360, 640}}},
                                   {{{300, 1000}}},
                                   {{{200, 200}}},
                                   {{{3000, 600}}},
                                   {{{600, 3000}}},
                                   {{{5000, 90}}},
                                   {{{800, 1400}, {500, 900}, {640, 1137}}},
                                   {{{200, 200}, {3000, 600}, {700, 1200}}},
                                   {{{640, 1137}}, glm::ivec2(500, 900)},
                                   {{{500, 900}}, glm::ivec2(800, 1400)},
                                   {{kFirstWindow}}};
  Display& display = Display::Get();
  for (const WindowChange& change : kChanges) {
    Resize(change.sizes);
    Settle();
    if (change.as_it_draws) {
      Resize({*change.as_it_draws});
      display.Present();
      Settle();
    }
    if (HasFatalFailure()) return;
    const std::string size = SizeName(change.as_it_draws.value_or(change.sizes.back()));
    int pictures = 0;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == 20) Ui().OpenMainMenu({});
      if (frame == 40) player.Back();
      // As the engine does before each frame.
      if (desktop) display.PollEvents([](Display::Request) {});
      player.Step();
      const int64_t shown = display.PicturesShown();
      display.Present();
      if (display.PicturesShown() == shown) continue;
      ++pictures;
      const Display::Unlikeness unlike = display.UnlikeAFreshPicture();
      ASSERT_EQ(unlike.pixels, 0) << size << " at frame " << frame << ", by up to " << unlike.most
                                  << "/255";
      if (!desktop) continue;
      // What X shows, which the window's graphics can get wrong beside a right kept picture.
      const Display::Unlikeness on_screen = display.UnlikeAFreshPicture(display.OnTheDesktop());
      ASSERT_EQ(on_screen.pixels, 0) << size << " on the screen at frame " << frame << ", by up to "
                                     << on_screen.most << "/255";
    }
    EXPECT_GT(pictures, 10) << size << ": what moves";
  }
  EXPECT_EQ(WasLogged("as PLUMTAIL_KEPT_TEXTURE asks"), GetParam().kept_in_texture);
}

INSTANTIATE_TEST_SUITE_P(, KeptPictureTest,
                         testing::Values(PictureWay{false, false}, PictureWay{false, true},
                                         PictureWay{true, false}, PictureWay{true, true}),
                         [](const auto& info) {
                           return std::string(info.param.on_a_desktop ? "OnADesktop" : "Hidden") +
                                  (info.param.kept_in_texture ? "KeptInATexture"
                                                              : "KeptByTheWindow");
                         });

TEST(RoundedOutlineTest, HasAsManyPointsAsItsCornersNeed) {
  EXPECT_EQ(ArcStepsFor(0), 0);
  EXPECT_EQ(ArcStepsFor(0.05f), 0);
  EXPECT_EQ(ArcStepsFor(1), 2);
  EXPECT_EQ(ArcStepsFor(4), 4);
  EXPECT_EQ(ArcStepsFor(1000), kMostArcSteps);
  for (int steps = 1; steps < kMostArcSteps; ++steps) {
    EXPECT_LE(ArcStepsFor(static_cast<float>(steps)), ArcStepsFor(steps + 1.f));
  }

  const Rect rect{{0, 0}, {100, 60}};
  EXPECT_EQ(RoundedOutline(rect, 0, 0), (Polygon{{100, 60}, {0, 60}, {0, 0}, {100, 0}}));
  const Polygon round = RoundedOutline(rect, 20, 4);
  ASSERT_EQ(round.size(), 20u);
  for (const Vec2 point : round) {
    const Vec2 center = glm::clamp(point, Vec2(20), Vec2(80, 40));
    EXPECT_NEAR(glm::distance(point, center), 20, 1e-3) << point.x << " " << point.y;
  }
}

// A window's file that cannot be used is kept aside, and the window opens at its first size; one
// larger than its screen shrinks to fit it.
TEST(WindowPlacementTest, DamagedOrOversizedPlacesStillOpenAWindow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const TemporaryFolder folder;
  const Path file = folder / "window.json";
  const auto width_after = [&](const std::string& text) {
    WriteFile(file, text);
    { const Display display(true, file); }
    return nlohmann::json::parse(ReadFile(file).value()).at("width").get<int>();
  };
  const char* kDamaged[] = {R"({"x": 0, "y": 0, "width": "wide", "height": 700})",
                            R"({"x": 0, "y": 0, "height": 700})",
                            R"({"x": 0, "y": 0, "width": 400, "height": 700, "maximised": 1})",
                            R"({"x": 0, "y": 0, "wid)", ""};
  int copy = 0;
  for (const std::string damaged : kDamaged) {
    const int first_width = width_after(damaged);
    EXPECT_GE(first_width, 180) << damaged;
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), ++copy)), damaged);
  }
  EXPECT_TRUE(WasLogged("could not be read, and are kept as"));

  SDL_Rect screen;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
  EXPECT_EQ(width_after(R"({"x": 10, "y": 0, "width": 400, "height": 700})"), 400);
  EXPECT_EQ(width_after(R"({"x": 10, "y": 0, "width": 20000, "height": 700})"), screen.w);
  EXPECT_EQ(width_after(R"({"x": 10, "y": 0, "width": 1e300, "height": 1e300})"), screen.w);
  EXPECT_FALSE(std::filesystem::exists(fmt::format("{}.damaged-{}", file.string(), ++copy)));
}

}  // namespace
}  // namespace plumtail
