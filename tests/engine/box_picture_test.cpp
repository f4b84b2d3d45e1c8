#include "engine/render/box_picture.h"

#include <fmt/format.h>

#include "engine/os/display.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using BoxPictureTest = PlayTest;

int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Bitmap::Pixel p = a.pixels[i];
    const Bitmap::Pixel q = b.pixels[i];
    const int difference = std::max(
        {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    largest = std::max(largest, difference);
  }
  return largest;
}

// An upright box is drawn from its picture, a turned one as rings of triangles; a turn of a
// thousandth of a degree moves nothing, so both must cover the same pixels. They differ by a small
// part of a pixel's smoothing: the picture's edges are taken to an eighth of a pixel, and the
// rings' corners are polygons.
TEST_F(BoxPictureTest, ABoxFromItsPictureCoversWhatItsRingsCover) {
  const std::string kBoxes[] = {
      R"(width="300" height="200" fill="#fffaf2" radius="24" outline="#5b3a4a")",
      R"(width="240" height="64" fill="#a8629b" radius="40" outline="#5b3a4a" outline-width="6")",
      R"(width="120" height="300" fill="#f8ead8" fill-bottom="#a9dcf0" radius="12")",
      R"(width="200" height="90" fill="#7fcdb980" radius="16" outline="#5b3a4a")",
      R"(width="180" height="180" outline="#5b3a4a" outline-width="3" radius="90")",
      R"(width="100" height="50" fill="#f2708a" outline="#5b3a4a" outline-width="1.5")",
      R"(width="90" height="6" fill="#ffcf56" radius="2.5" scale="1.7")",
      R"(width="160" height="100" fill="#fffaf2" radius="20" outline="#5b3a4a" opacity="0.6")",
  };
  Display& display = Display::Get();
  const auto drawn = [&](const std::string& box, float rotation) {
    const Ref<Node> built = Build(fmt::format(
        R"(<node inset="0"><box inset="0" fill="#a9dcf0"/><box x="10.3" y="-7.6" rotation="{}" {}/>
           </node>)",
        rotation, box));
    player.Step();
    Bitmap shot = display.Capture();
    built->Destroy();
    player.Step();
    return shot;
  };
  for (const std::string& box : kBoxes) {
    EXPECT_LE(LargestDifference(drawn(box, 0), drawn(box, 0.001f)), 64) << box;
  }
}

TEST_F(BoxPictureTest, ABoxWithNoRadiusKeepsItsCorners) {
  Build(R"(<box width="100" height="60" fill="#fffaf2" outline="#5b3a4a" outline-width="4"/>)");
  player.Step();
  const Bitmap shot = Display::Get().Capture();
  // The box runs from 270 to 370 across and 538 to 598 down.
  const Bitmap::Pixel outline{0x5b, 0x3a, 0x4a, 0xff};
  EXPECT_EQ(shot.At(270, 538), outline);
  EXPECT_EQ(shot.At(369, 597), outline);
  EXPECT_EQ(shot.At(274, 542), (Bitmap::Pixel{0xff, 0xfa, 0xf2, 0xff}));
}

}  // namespace
}  // namespace plumtail
