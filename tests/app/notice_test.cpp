/*
 * Writes notices as XML text and checks which of them survive CheckNotice::ReadNotices and when
 * OpenNotice puts them on screen. NoticeWith builds one element, Read wraps and parses a row of
 * them, and Shows takes a window from opening to closing. One test goes through notice.cfg on the
 * fixture's resource server instead, so that the start of the game opens the window itself.
 */
#include <fmt/format.h>

#include "app/notice/ui_notice.h"
#include "app/start_up_test.h"
#include "base/text.h"
#include "core/main_system.h"
#include "core/time_sys.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

// A notice that is always shown, but for one attribute's value.
std::string NoticeWith(std::string_view text, std::string_view from = "~",
                       std::string_view to = "") {
  // Replaces after formatting, so a pattern that also occurs in the text would change there too.
  // The patterns leave out the closing quote: target='all becomes target='ios, and the quote
  // already there ends it.
  return Replace(
      fmt::format("<notice no='1' type='text' target='all' lang='all' link='-' link_name='-' "
                  "notice_image='welcome_English.png' start_time='-' end_time='-'> {} </notice>",
                  text),
      from, to);
}

class NoticeTest : public StartUpTest {
 protected:
  static std::vector<Notice> Read(const std::string& notices) {
    return CheckNotice::ReadNotices("<notices>" + notices + "</notices>");
  }

  // Opens the window, closes it if it shows, and answers whether it did.
  bool Shows(bool forced, int ticks = 0) {
    bool closed = false;
    Ui().OpenNotice(
        Read(NoticeWith("News")), [&] { closed = true; }, forced);
    // The callback has already run if OpenNotice decided against a window, and then there is
    // nothing to tap.
    if (closed) return false;
    // A forced window has no such slot, so ticks go only with forced false.
    EXPECT_EQ(player.Sees("notTodaySlot"), !forced);
    while (ticks-- > 0) player.Tap("notTodaySlot");
    player.Tap("ButtonClose");
    EXPECT_TRUE(closed && !Ui().isLockBackKey);
    return true;
  }
};

TEST_F(NoticeTest, KeepsThoseForThisPlatformLanguageAndMoment) {
  Launch();
  // Starting in the first 20 ms of a second leaves nearly a whole second in which the clock is
  // past now but short of soon. Were it to begin late, "coming" could start and "ending" could end
  // before they are read.
  player.Until([] { return Now().Millisecond() < 20; }, "a second to begin");
  const std::string now = Now().ToString("yyyy/MM/dd HH:mm:ss");
  const std::string soon = Now().AddSeconds(1).ToString("yyyyMMddHHmmss");
  std::vector<std::string> kept;
  for (const Notice& notice : Read(NoticeWith("android", "target='all", "target='android") +
                                   NoticeWith("ios", "target='all", "target='ios") +
                                   NoticeWith("English", "lang='all", "lang='English") +
                                   NoticeWith("Korean", "lang='all", "lang='Korean") +
                                   NoticeWith("incomplete", "link='-'", "") +
                                   NoticeWith("undated", "end_time='-", "end_time='never") +
                                   NoticeWith("begun", "start_time='-", "start_time='" + now) +
                                   NoticeWith("coming", "start_time='-", "start_time='" + soon) +
                                   NoticeWith("ended", "end_time='-", "end_time='" + now) +
                                   NoticeWith("ending", "end_time='-", "end_time='" + soon))) {
    kept.push_back(notice.at(Enums::NoticeData::NoticeText));
  }
  EXPECT_THAT(kept, ElementsAre("android", "English", "begun", "ending"));
  // One unclosed tag costs the whole list, the well-formed notice included.
  EXPECT_TRUE(Read(NoticeWith("fine") + "<open>").empty());
}

TEST_F(NoticeTest, TurnsItsPagesAndKeepsTheBackKeyToItself) {
  const std::string linked =
      NoticeWith("", "link='-' link_name='-'", "link='https://a.example/' link_name='Read more'");
  // The first notice names a missing picture and gets no page, so the window opens on the second.
  resources.Put("Notice/notice.cfg", "<notices>" + NoticeWith("Lost", "welcome_", "missing_") +
                                         NoticeWith("First") +
                                         Replace(linked, "'text'", "'image'") + "</notices>");
  player.Start();
  Confirm("Size:");
  player.Until("NoticePanel/ButtonClose");
  player.Expect("textNotice", "First");
  player.Absent("buttonLink");

  // With a page still to come, Back turns to it; on the last page, below, it closes the window.
  player.Back();
  player.Tap("buttonLink");
  EXPECT_EQ(LastLink(), "https://a.example/");
  player.Until("NoticePanel/ButtonClose");
  player.Absent("textPanel");
  Shot("notice-image");

  PressBack(player);
  player.Wait(0.1);
  player.Absent("NoticePanel");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(NoticeTest, NotTodayHoldsUntilTomorrowOrNewContent) {
  Launch();
  // Two ticks cancel out, so the next call still shows the window. The single tick there is what
  // silences the third, and a forced showing leaves that record in force.
  EXPECT_TRUE(Shows(false, 2));
  EXPECT_TRUE(Shows(false, 1));
  EXPECT_FALSE(Shows(false));
  EXPECT_TRUE(Shows(true));
  EXPECT_FALSE(Shows(false));

  player.Skip(24 * 3600);
  EXPECT_TRUE(Shows(false, 1));
  resources.Edit("config.cfg", "conv_android=\"", "conv_android=\"9");
  Restart();
  EXPECT_TRUE(Shows(false, 1));
  // The tick just before would have kept the window away; an unreadable record counts as none.
  MainSystem::SaveLocal_String(kNoticeRecordKey, "unreadable");
  EXPECT_TRUE(Shows(false));
}

TEST_F(NoticeTest, ClosesAtOnceWithoutPages) {
  bool closed = false;
  Ui().OpenNotice(
      {}, [&] { closed = true; }, true);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Ui().isLockBackKey);
}

}  // namespace
}  // namespace plumtail
