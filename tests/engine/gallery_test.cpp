/*
 * Shows a gallery of controls in each language and checks what the display draws of it, along with
 * round clips, covered items and the rasterising of text. GalleryTest adds the layout, and Show
 * picks the language and the words before it builds the gallery. Several tests compare the count
 * of rasterised texts before and after a capture, which tells whether text was drawn afresh.
 */
#include <fmt/format.h>

#include "base/languages.h"
#include "engine/os/display.h"
#include "engine/render/fonts.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

// In the order of kLanguages.
const std::map<std::string, std::array<std::string, 4>> kWords = {
    {"title", {"티켓", "车票", "チケット", "Tickets"}},
    {"tab", {"산책", "散步", "さんぽ", "Stroll"}},
    {"row", {"강변 산책", "河边散步", "川ぞいのさんぽ", "Riverside walk"}},
    {"hint", {"약 10분", "大约10分钟", "およそ10分", "About 10 minutes"}},
    {"long",
     {"해가 잠자리에 드는 걸 <color=#a8629b>새 친구</color>와 함께 바라보았어요. 파도가 발끝을 "
      "간질였어요.",
      "我和<color=#a8629b>新朋友</color>一起看着太阳去睡觉。海浪一直挠着我的脚尖，真是美好的一天。",
      "<color=#a8629b>新しい友だち</"
      "color>と、お日さまが眠るのを見たよ。波が足をくすぐった、すてきな一日。",
      "We watched the sun go to bed with a <color=#a8629b>new friend</color>, and the waves "
      "tickled "
      "our toes all evening."}},
};

class GalleryTest : public PlayTest {
 protected:
  GalleryTest() {
    Layouts::Get().Library().Add("gallery", ReadFile(TestFile("engine/gallery.xml")).value());
  }

  // The index picks both the language and the word in each array of kWords, so their orders must
  // match; 3 is English. Fonts and words are set before Instantiate, so that the gallery is built
  // with them. A text id that kWords lacks throws from at().
  Ref<Node> Show(size_t language) {
    Fonts::Get().SetLanguage(kLanguages[language]);
    Layouts::Get().find_text = [language](const auto& id) { return kWords.at(id)[language]; };
    const Ref<Node> gallery = Instantiate("Gallery");
    player.Wait(0.4);
    return gallery;
  }
};

TEST_F(GalleryTest, EveryControlFitsInEveryLanguage) {
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    const Ref<Node> gallery = Show(language);
    Shot("gallery-" + std::string(kLanguages[language]));
    // Destroying takes effect at the end of the frame, and the wait in the next Show lets that
    // pass before the next picture.
    gallery->Destroy();
  }
}

TEST_F(GalleryTest, DrawsTheThemeAndRasterisesTextOnce) {
  Show(3);
  const Bitmap shot = Display::Get().Capture();
  EXPECT_EQ(shot.At(36, 600), (Bitmap::Pixel{0xff, 0xfa, 0xf2, 0xff})) << "the paper";
  EXPECT_EQ(shot.At(24, 600), (Bitmap::Pixel{0x5b, 0x3a, 0x4a, 0xff})) << "its outline";
  // PNG loses nothing, so the pixels must come back the same. JPEG does not keep them exactly, so
  // only the height is compared.
  EXPECT_EQ(Bitmap::Decode(shot.EncodePng()).value().pixels, shot.pixels);
  EXPECT_EQ(Bitmap::Decode(shot.EncodeJpeg()).value().height, 1136);

  const int64_t rasterised = Fonts::Get().RasterisedCount();
  ASSERT_GT(rasterised, 0);
  // The drag makes the next capture draw a changed frame with the same words, which must come from
  // what is already rasterised.
  player.Drag(player.Reach("Row2"), player.Reach("Row2") + Vec2(0, 20));
  Display::Get().Capture();
  EXPECT_EQ(Fonts::Get().RasterisedCount(), rasterised);
}

TEST_F(PlayTest, ARoundClipShowsItsMiddleWhereverItLies) {
  constexpr int kCount = 9;
  constexpr int kSide = 112;
  Build(R"(<node top="0" flow="column">
             <node repeat="9" width="112" height="112" clip="true" radius="99">
               <box inset="0" fill="white"/>
             </node>
           </node>)");
  player.Step();
  const Bitmap shot = Display::Get().Capture();
  for (int i = 0; i < kCount; ++i) {
    // Looks at the middle of each clip: the first at 56 down, the last at 112 * 8 + 56 = 952. The
    // radius of 99 is more than half of the side, 56, and must still leave the middle showing.
    EXPECT_EQ(shot.At(shot.width / 2, kSide * i + kSide / 2), (Bitmap::Pixel{255, 255, 255, 255}))
        << i;
  }
}

// Text that nothing could show is never rasterised.
TEST_F(PlayTest, WhatAnOpaqueCoverHidesIsNotDrawn) {
  // Tells whether a capture rasterised the words under the cover. Each call needs words of its
  // own, since words already rasterised would not raise the count.
  const auto drawn_under = [&](std::string_view words, std::string_view cover) {
    const Ref<Node> built =
        Build(fmt::format(R"(<node inset="0"><text inset="0" text="{}"/>{}</node>)", words, cover));
    player.Step();
    const int64_t before = Fonts::Get().RasterisedCount();
    Display::Get().Capture();
    // The step after this takes the node away, so that it cannot cover or show in the next case.
    built->Destroy();
    player.Step();
    return Fonts::Get().RasterisedCount() > before;
  };
  EXPECT_FALSE(drawn_under("under a plain box", R"(<box inset="0" fill="white"/>)"));
  EXPECT_FALSE(drawn_under("under a page", R"(<image inset="0" sprite="ui/paper" fit="tile"/>)"));
  // From here on some of the text can show: around the inset, at the corners, through the half
  // opacity, or where the turned box leaves the window's corners bare.
  EXPECT_TRUE(drawn_under("beside a box", R"(<box inset="40" fill="white"/>)"));
  EXPECT_TRUE(drawn_under("at round corners", R"(<box inset="0" fill="white" radius="8"/>)"));
  EXPECT_TRUE(drawn_under("through a veil", R"(<box inset="0" fill="white" opacity="0.5"/>)"));
  EXPECT_TRUE(drawn_under("past a turn", R"(<box inset="0" fill="white" rotation="2"/>)"));
}

// Measuring and drawing share a face of each weight, at sizes and hinting of their own.
TEST_F(GalleryTest, MeasuringLeavesDrawnTextAsItWas) {
  Fonts& fonts = Fonts::Get();
  fonts.SetLanguage("Japanese");
  const Bitmap line = fonts.Rasterise("Tickets さんぽ", 24, false);
  const float advance = fonts.Advance(U'W', false);
  fonts.Advance(U'ぽ', true);
  // The two calls of Advance in between use the same faces, so a size or hinting left behind by
  // them would show as another width or other pixels.
  const Bitmap again = fonts.Rasterise("Tickets さんぽ", 24, false);
  EXPECT_EQ(std::pair(again.width, again.height), std::pair(line.width, line.height));
  EXPECT_EQ(again.pixels, line.pixels);
  EXPECT_GT(advance, 0.5f);

  // Another language opens its own forms; coming back measures as before.
  fonts.SetLanguage("Korean");
  EXPECT_GT(fonts.Rasterise("산책", 24, true).width, 1);
  fonts.SetLanguage("Japanese");
  EXPECT_EQ(fonts.Advance(U'W', false), advance);
  EXPECT_EQ(fonts.Rasterise("Tickets さんぽ", 24, false).pixels, line.pixels);
}

}  // namespace
}  // namespace plumtail
