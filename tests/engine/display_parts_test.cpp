#include "engine/os/display.h"
#include "engine/scene/stage.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using DisplayPartsTest = PlayTest;

// Something that covers the whole window moves under a panel that hides most of it, as the rain
// does under the menu: only the strips around the panel are drawn again, where the whole window
// was, and the picture is still the one that a whole redraw gives.
TEST_F(DisplayPartsTest, AChangeUnderMostOfAnOpaquePanelIsDrawnOnlyAroundIt) {
  const Ref<Node> root = Build(R"(
      <box inset="0" fill="#a8d8c8"/>
      <box name="Veil" inset="-20" fill="#5b3a4a40"/>
      <box name="Panel" width="520" height="1000" y="-20" fill="#fffaf2" radius="24"
           outline="#5b3a4a" outline-width="4"/>)");
  player.Step();
  Display& display = Display::Get();
  display.Present();
  const Vec2 window = display.SizeInPixels();
  for (const Vec2 by : {Vec2(0, 3), Vec2(-2, 0), Vec2(1.5f, -2.5f)}) {
    root->Find("Veil")->SetPosition(root->Find("Veil")->Position() + by);
    const int64_t shown = display.PicturesShown();
    const int64_t drawn = display.PixelsDrawn();
    display.Present();
    ASSERT_EQ(display.PicturesShown(), shown + 1);
    EXPECT_LT(display.PixelsDrawn() - drawn, 0.35 * window.x * window.y);
    EXPECT_EQ(display.UnlikeAFreshPicture().pixels, 0);
  }
  // A panel that hides less than half of it leaves it whole.
  root->Find("Panel")->place.extent = {200, 200};
  display.Present();
  const int64_t drawn = display.PixelsDrawn();
  root->Find("Veil")->SetPosition(root->Find("Veil")->Position() + Vec2(0, 1));
  display.Present();
  EXPECT_EQ(display.PixelsDrawn() - drawn, static_cast<int64_t>(window.x * window.y));
  EXPECT_EQ(display.UnlikeAFreshPicture().pixels, 0);
}

}  // namespace
}  // namespace plumtail
