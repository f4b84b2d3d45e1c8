/*
 * Runs the mailbox window against answers queued in advance and compares rows, reward popups and
 * posted requests with what a player should see. An answer has to be queued before the call or tap
 * that sends its request, so the fixture's helpers do both in that order. The saved number
 * "MailLastIndex" links the two halves: listing mail raises it, and the badge on the map depends
 * on it. The tests at home use the map fixture and queue nothing themselves.
 */
#include "schema/messages/mail.h"

#include "core/editor_board.h"
#include "core/save/plain_store.h"
#include "engine/widgets/image.h"
#include "net/net_test.h"
#include "support/map_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using enum RewardTypes;

class MailboxTest : public ScriptedNetTest {
 protected:
  // Overwrites the expiry of the mails passed in, so a test cannot choose its own here. Returns
  // once the loading cover has gone and one more step has run, so rows can be checked at once.
  void Open(std::vector<MailBox> mails) {
    for (MailBox& mail : mails) mail.ExpireTime = TimeSpan::FromDays(3);
    server.Answer(UserMailBoxResponse{.MailBoxList = std::move(mails)});
    Ui().OpenMailBox();
    player.Until([] { return !Ui().isShowLoading(); }, "the list");
    player.Step();
  }
  // Result 0 accepts the request that ButtonConfirm sends. It does not wait for the reward popups;
  // the caller has to dismiss them.
  void Receive(std::string_view row) {
    server.AnswerResult(0);
    player.Tap(row);
    player.Tap("ButtonConfirm");
  }
  static SpritePtr IconOf(std::string_view row) {
    return FindInScene(row)->Find<Image>("itemIcon")->GetSprite();
  }
};

TEST_F(MailboxTest, RowsShowWhatEachMailBringsNewestFirst) {
  Open({{.Index = 5, .Message = "mail_tip", .RewardItemList = {{NONE, 0, 1}}},
        {.Index = 6, .Message = "heart", .RewardItemList = {{NONE, 0, 0}, {STAR, 0, 7}}},
        {.Index = 7, .Message = "Sit!", .RewardItemList = {{FURNITURE, 1001, 2}}},
        {.Index = 8, .Message = "Room", .RewardItemList = {{POST_ADD, 0, 24}}},
        {.Index = 9, .Message = "Film", .RewardItemList = {{FILM, 0, 1}}}});
  Shot("mail-kinds");
  // The answer lists index 5 first and 9 last, yet row 9 stands on top, so the order comes from
  // the index and not from the answer.
  EXPECT_EQ(FindInScene("9")->SiblingIndex(), 0);
  EXPECT_EQ(Load::LoadLong("MailLastIndex"), 9);

  // Row 6 begins with a NONE reward of count 0 and must still take its icon and its 7 from the
  // STAR reward behind it.
  for (const auto& [row, icon] :
       {std::pair{"5", "mail_notice"}, {"6", "cash"}, {"8", "post_add"}, {"9", "gift_box"}}) {
    EXPECT_EQ(IconOf(row), main.SpriteIcons(icon)) << row;
  }
  player.Expect("6/mailText", "Hearts");
  player.Expect("6/itemCount", "7");
  player.Expect("7/itemName", " x2");
  player.Absent("7/itemCount");
  EXPECT_EQ(player.TextOf("8/itemName"), Text("post_add"));
  player.Absent("9/itemName");

  player.Tap("5");
  player.Expect("TextDialogue", "@133");
  EXPECT_THAT(EditorBoard::GetText(), testing::HasSubstr("poking out?\nTap them!"));
}

TEST_F(MailboxTest, FilmsAndUnknownItemsAreSkippedAndTheRestIsShown) {
  Save::SaveLong("MailLastIndex", 50);
  Open({{.Index = 1,
         .Message = "mail_welcome",
         .RewardItemList = {{FILM, 0, 1}, {HEART, 0, 5}, {AREA, 77, 1}, {POST_ADD, 0, 24}}}});
  // Listing mail 1 must not lower a saved index that is already higher.
  EXPECT_EQ(Load::LoadLong("MailLastIndex"), 50);
  player.Tap("1");
  // Of four rewards only hearts and feed slots are drawn. They move up into slots 0 and 1, with no
  // gap where the film and the unknown area stood.
  player.Expect("Reward0", "Hearts");
  player.Expect("Reward1", "@post_add");
  player.Absent("Reward2");
  player.Tap("MailBoxInfoPanel/ButtonClose");
  // Opening a mail and closing it again sends nothing; the one post is the request for the list.
  EXPECT_EQ(server.Posts().size(), 1u);

  Receive("1");
  player.Until("TextDialogue", "Hearts x5");
  // The mail arrived with the key "mail_welcome" but is posted back with the words that replaced
  // it.
  EXPECT_TRUE(server.Last<UserMailBoxAcquireRequest>().MailBox.Message.starts_with("Welcome"));
  player.Tap("ButtonOk");
  player.Until("TextDialogue", "More feed slots!");
  // The note about an empty list has to wait until the last popup is dismissed.
  player.Absent("textNoMailList");
  player.Tap("ButtonOk");
  player.Until("textNoMailList");
  EXPECT_FALSE(Ui().isShowLoading());
  Shot("mail-empty");
}

TEST_F(MailboxTest, RewardsBeyondTheSlotsStillGetTheirPopups) {
  MailBox mail{.Index = 1, .Message = "Plenty"};
  // Id and count are the same number, so the text "x3" also proves that the third reward is the
  // one shown.
  for (int id = 1; id <= 8; ++id) mail.RewardItemList.push_back({CONSUMABLE_ITEM, id, id});
  Open({mail});
  player.Tap("1");
  player.Wait(0.4);
  Shot("mail-plenty");
  player.Back();
  Receive("1");
  for (int count = 1; count <= 8; ++count) {
    player.Until("TextDialogue", Format("x{0}", count));
    player.Tap("ButtonOk");
  }
  EXPECT_TRUE(WasLogged("more rewards"));
}

TEST_F(MailboxTest, ARefusedListIsReportedAndARefusedMailClosesTheWindow) {
  server.AnswerResult(50);
  Ui().OpenMailBox();
  player.Until("TextDialogue", "@request_2");
  player.Tap("ButtonOk");
  player.Expect("textNoMailList");
  player.Tap("ButtonClose");

  Open({{.Index = 1, .RewardItemList = {{HEART, 0, 5}}}});
  // Queued only now because Open has used up its own answer for the list.
  server.AnswerResult(50);
  player.Tap("1");
  player.Tap("ButtonConfirm");
  player.Until([] { return Ui().OpenWindows().empty(); }, "the mailbox to close");
  EXPECT_FALSE(Ui().isShowLoading());
}

using MailAtHomeTest = MapTest;

TEST_F(MailAtHomeTest, InstallingARewardEndsThePopupsAndLeavesNoCover) {
  player.Tap("Button_Mail");
  player.Tap("MailBoxPanel/2");
  player.Tap("ButtonConfirm");
  player.Tap("ButtonInstall");
  // Checked at once and again a second later, since a cover could also be left behind by a step
  // that ends late.
  EXPECT_FALSE(Ui().isShowLoading());
  player.Wait(1);
  player.Expect("RoomEditor");
  player.Absent("SystemUI_ResultItem");
  EXPECT_FALSE(Ui().isShowLoading());
}

TEST_F(MailAtHomeTest, TheBadgeShowsOnlyForMailThatWasNotListed) {
  const auto has_badge = [&] {
    bool checked = false;
    Ui().CheckMail([&] { checked = true; });
    player.Until([&] { return checked; }, "the check");
    return player.Sees("Button_Mail/alertIcon");
  };
  EXPECT_TRUE(has_badge());
  player.Tap("Button_Mail");
  player.Tap("MailBoxPanel/ButtonClose");
  EXPECT_FALSE(has_badge());
  // One below the newest listed index makes that mail count as unlisted again, so the badge
  // returns.
  Save::SaveLong("MailLastIndex", Load::LoadLong("MailLastIndex") - 1);
  EXPECT_TRUE(has_badge());
}

}  // namespace
}  // namespace plumtail
