/*
 * Follows the visiting merchant on the map: when he arrives and leaves, which goods he shows, and
 * what a purchase changes. Tests alter settings, tables and the visit record, then reload the
 * scene or open the shop so that the change is picked up. The clock is moved by skipping, so
 * visits of minutes take moments to test.
 */
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "social/merchant/lesser_manager.h"
#include "support/map_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

class MerchantTest : public MapTest {
 protected:
  // A stay of 3 and a wait from 2 to 2, both in minutes, leave nothing to chance. The blanks
  // around the range are deliberate input for the parser. Without the enabled event he would not
  // be expected at all.
  MerchantTest() {
    Set("lesser_stay_time", "3");
    Set("lesser_wait_time", " 2 ~ 2");
    main.EventInven.SetEnable(SettingInt("lesser_event_id"));
  }

  void StartVisit() {
    // A hide time equal to the present makes the reloaded map begin a visit at once.
    visit.HideTime = Now();
    ReloadScene();
  }
  void OpenShop() {
    player.Tap("buttonLesser");
    player.Until("textStayTimer");
  }
  // Jumps over all but the last two seconds and lets those run normally, so the map has frames in
  // which to react. Needs at least 2 seconds; successive calls add up.
  bool IsThereAfter(double seconds) {
    player.Skip(seconds - 2);
    player.Wait(2);
    return player.Sees("buttonLesser");
  }

  // A reference into the game's state: what a test writes here is what the shop reads.
  LesserShop& visit = main.LesserShopData;
};

TEST_F(MerchantTest, VisitsBeginAfterTheTutorialAndFollowTheClock) {
  visit = {};
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = false;
  ReloadScene();
  EXPECT_TRUE(visit.isNew);
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = true;
  FindInScene<Lesser_Manager>()->FinishTutorial();

  // The calls add up from the end of the tutorial: 110 s is short of the two-minute wait, 125 s is
  // past it, 290 s is still within the three-minute stay, and 310 s is beyond it.
  EXPECT_FALSE(IsThereAfter(110));
  // Marks everything as bought while he is away; the next arrival has to clear these marks.
  visit.RandomItemBuy = visit.VedioReward = visit.ShopItemBuy[1] = true;
  EXPECT_TRUE(IsThereAfter(15));
  player.Expect("lesserAlert");
  EXPECT_FALSE(visit.RandomItemBuy || visit.VedioReward || visit.ShopItemBuy[1]);
  EXPECT_TRUE(IsThereAfter(165));

  // The wait goes on after the map was hidden.
  Named("Visitors")->SetActive(false);
  Named("Visitors")->SetActive(true);
  EXPECT_FALSE(IsThereAfter(20));
}

TEST_F(MerchantTest, HeWaitsForTheShopToClose) {
  StartVisit();
  OpenShop();
  player.Until("textStayTimer", "0:02:57");
  player.Absent("lesserAlert");
  // 200 s is longer than the whole stay of 180 s, but an open shop holds him. He goes only when
  // the window closes.
  EXPECT_TRUE(IsThereAfter(200));
  player.Expect("textStayTimer", "@18");
  player.Tap("LesserShop/ButtonClose");
  player.Absent("buttonLesser");
}

TEST_F(MerchantTest, BadTablesKeepHimAway) {
  // One range lacks its upper end and the other has no number; either must cancel the visit.
  for (const char* range : {"5~", "soon"}) {
    Set("lesser_stay_time", range);
    StartVisit();
    player.Absent("buttonLesser");
  }
  // Restores a valid stay, so the emptied goods table is the only reason left for his absence.
  Set("lesser_stay_time", "3");
  Db().DB_LesserItemList.clear();
  StartVisit();
  player.Absent("buttonLesser");
  EXPECT_TRUE(WasLogged("no goods"));
}

TEST_F(MerchantTest, TheShopOpensWithoutWhatIsMissing) {
  StartVisit();
  Set("lesser_spine", "nobody");
  // Slots keep their numbers: the unknown item empties slot 1, and slot 2 does not move up. With
  // all probabilities at 0 there is nothing to draw, so the random box goes too.
  visit.ShopItemID[1] = "999";
  for (Row& item : Db().DB_LesserItemList) item.Set("lesser_prob", "0");
  OpenShop();
  player.Absent("buttonRandomItem");
  player.Absent("buttonsLesserPick1");
  player.Expect("buttonsLesserPick2");
}

TEST_F(MerchantTest, APickIsSoldOnceToWhoeverCanPay) {
  StartVisit();
  // Written after the arrival and before the shop opens, so the window shows exactly these three
  // picks. The last is then given a price type that does not exist, and confirming it must do
  // nothing.
  visit.ShopItemID = {"1", "19", "2"};
  Db().DB_ItemByID.Entry("2").Set("lesser_price_type", "acorns");
  main.User.Heart = 7;
  OpenShop();

  player.Tap("buttonsLesserPick2");
  player.Tap("ButtonYes");
  player.Wait(1);
  player.Absent("TextDialogue");

  player.Tap("buttonsLesserPick0");
  player.Tap("ButtonYes");
  player.Until("TextDialogue", "@12");
  player.Tap("ButtonNo");

  player.Tap("buttonsLesserPick1");
  player.Tap("ButtonYes");
  player.Until("TextDialogue", "Lucky clover x1");
  player.Tap("ButtonOk");
  player.Expect("buttonsLesserPick1/TextHaveCount", "1");
  // The sold pick answers with a message instead of asking again, so the stars are taken once.
  player.Tap("buttonsLesserPick1");
  player.Expect("TextDialogue", "@19");
  EXPECT_THAT(visit.ShopItemBuy, testing::ElementsAre(false, true, false));
  EXPECT_EQ(main.User.Cash, 495);
}

TEST_F(MerchantTest, TheVideoBoxNeedsAWholeVideoOrThePass) {
  StartVisit();
  OpenShop();
  player.Tap("buttonVideoRewardItem");
  player.Tap("PlaceholderVideo/ButtonClose");
  player.Wait(1);
  EXPECT_FALSE(visit.VedioReward);
  player.Tap("LesserShop/ButtonClose");

  main.isFixedPrice = true;
  OpenShop();
  player.Expect("buttonVideoRewardItem/TextPrice", "@35");
  player.Tap("buttonVideoRewardItem");
  player.Wait(1);
  player.Tap("SystemUI_ResultItem/ButtonOk");
  player.Tap("buttonVideoRewardItem");
  player.Wait(1);
  // With the pass the box opens without a video but still counts as one view. The second tap must
  // not add another.
  EXPECT_EQ(main.Counts.AdCountLesserRandomBox, 1);
}

}  // namespace
}  // namespace plumtail
