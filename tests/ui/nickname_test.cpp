#include "ui/nickname.h"

#include "base/text.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "engine/render/text_layout.h"
#include "social/story/story_pages.h"
#include "support/home_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

// Names that the labels' markup reads, or that look like it, each short enough to be taken.
const char* const kMarkupLikeNames[] = {
    "</color>", "<color=x>", "<color=>", "<color=#f>", "<b>",    "<",   ">",
    "&lt;",     "<<",        "</color<", "[/]",        "[name]", "{0}",
};

class NicknameTest : public HomeTest {
 protected:
  void Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) player.Tap(name);
    player.Step();
    player.Until([] { return !Ui().isShowLoading(); }, "the cover to go");
    player.Step();
  }
  void Rename(const char* name) {
    Tap({"Button_MyInfo", "ButtonNickname", "inputTextBox"});
    player.Type(name);
    Tap({"ButtonOk"});
  }

  MainSystem& main = MainSystem::Instance();
};

// Each label that shows the name reads colour markup: the name "</color>" vanished from them all.
TEST_F(NicknameTest, AMarkupLikeNameShowsAsTypedWhereverTheNameShows) {
  for (const char* name : kMarkupLikeNames) {
    SCOPED_TRACE(name);
    Rename(name);
    ASSERT_EQ(main.User.NickName, name);
    EXPECT_EQ(player.TextOf("myName"), name);
    Tap({"ButtonClose"});
    player.Wait(1);

    Tap({"Button_SNS"});
    EXPECT_EQ(player.TextOf("MyName"), name);
    Tap({"ButtonFollower"});
    EXPECT_EQ(player.TextOf("myCatName"), name);
    player.Back();
    Tap({"Feed/ButtonClose"});

    Ui().ShowFX_StartTrip({}, {});
    player.Until("ButtonFarewell");
    EXPECT_EQ(player.TextOf("catName"), name);
    Tap({"ButtonFarewell"});
    player.Wait(1);
  }
}

// The story's pages say the name, and some speak as the player's cat.
TEST_F(NicknameTest, AStoryPageSaysAMarkupLikeNameAsTyped) {
  const Rows pages = RowsInLanguage("novel1", "novel_key", "mailman");
  const auto page = std::ranges::find(pages, "mailman_2", [](const Row& row) { return row["id"]; });
  ASSERT_NE(page, pages.end());
  for (const char* name : kMarkupLikeNames) {
    main.User.NickName = name;
    EXPECT_EQ(PlainText(PageWords(*page, "text")),
              std::string("Coo! Pip's the name, post's the game.\nYou must be ") + name + "!");
  }
}

}  // namespace
}  // namespace plumtail
