/*
 * Walks a simulated player through the trip window. The tests set the shared `main` state, tap
 * their way from the ticket list into a ticket's bag and on to a trip's start or end, then read
 * `main` and the screen again. The fixture's helpers chain those taps and wait for the loading
 * cover to go before the next step. AnswerEverythingWith turns later requests into refusals, and
 * LeaveOnTrip supplies a running trip whose pictures lie a minute apart.
 */
#include "collection/trip/trip_rules.h"
#include "collection/trip/ui_package.h"
#include "collection/trip_test.h"
#include "core/data/tables.h"
#include "core/player/generate_picture_list.h"
#include "core/player/room_item_inventory.h"
#include "core/save/plain_store.h"
#include "device/notification_center.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace plumtail {
namespace {

class TicketWindowTest : public TripTest {
 protected:
  void OpenTickets() {
    player.Tap("Button_Trip");
    player.Wait(0.6);
  }
  // Cuts the list down to one ticket before it opens, so that slot 0 can hold no other.
  void OpenBag(const std::string& ticket) {
    main.TicketList.TicketID = {ticket};
    OpenTickets();
    player.Tap("Ticket_Slot (0)");
    player.Until("ButtonConfirm");
  }
  void BuyFilm(const std::string& slot, const std::string& offer) {
    player.Tap(slot);
    player.Tap(offer);
    AwaitAnswer();
  }
  // Takes the end of the loading cover as the sign that the answer is in, be it a grant or a
  // refusal.
  void AwaitAnswer() {
    player.Until([] { return !Ui().isShowLoading(); }, "the cover to go");
  }
  void ExpectDialog(const std::string& text) {
    player.Until("TextDialogue", text);
    EXPECT_FALSE(Ui().isShowLoading());
  }
  // Joins the digits of the visible offers in rising order: "02" means that offers 0 and 2 show
  // and 1 does not, and an empty string that none does.
  std::string OffersShown() {
    std::string shown;
    for (const char* offer : {"0", "1", "2"}) {
      if (player.Sees(std::string("Button_BuyFilm") + offer)) shown += offer;
    }
    return shown;
  }
};

TEST_F(TicketWindowTest, TheOffersChangeByThemselvesOrForAStar) {
  OpenTickets();
  const std::string first = player.TextOf("Ticket_Slot (0)");
  // Puts the change two seconds ahead, well inside the four seconds of waiting that follow.
  main.TicketList.TicketChangeTime = Now().AddSeconds(2);
  player.Wait(4);
  EXPECT_NE(player.TextOf("Ticket_Slot (0)"), first);
  // Only the tens of the seconds are pinned: 0:19:5x fits a new wait of twenty minutes that began
  // a moment ago.
  player.Expect("specialTicketTimerText", "0:19:5");

  player.Tap("buttonResetList");
  player.Tap("ButtonYes");
  player.Wait(1.5);
  EXPECT_EQ(player.TextOf("Ticket_Slot (0)"), first);
  // The account starts with 500 stars, so the change cost exactly one.
  player.Expect("UserCashCount", "499");

  // A refused change must close the list as well as report the error.
  AnswerEverythingWith(1);
  player.Tap("buttonResetList");
  player.Tap("ButtonYes");
  ExpectDialog("@request_2");
  player.Absent("TripTicketListPanel");
}

TEST_F(TicketWindowTest, WithoutKnownOffersTheListSaysSo) {
  // Neither id leads to an offer, and no second slot may appear for them: the text for an empty
  // list stands in.
  main.TicketList.TicketID = {"0", "404"};
  OpenTickets();
  player.Absent("Ticket_Slot (1)");
  player.Expect("textNoTickets");
  Shot("trip-no-tickets");
}

TEST_F(TicketWindowTest, AFullFeedKeepsTheCatAtHome) {
  // The feed is full once its count reaches SNSCount. At this limit the dialog can be answered
  // with a no; at 9999 another text comes up, and the bag stays shut there too.
  main.TotalContentsCount = main.User.SNSCount;
  OpenTickets();
  player.Tap("Ticket_Slot (0)");
  ExpectDialog("@196");
  player.Tap("ButtonNo");

  main.TotalContentsCount = main.User.SNSCount = 9999;
  player.Tap("Ticket_Slot (0)");
  ExpectDialog("@44");
  player.Absent("PackagePanel");
}

TEST_F(TicketWindowTest, MissingFilmsAreAskedAboutAndMissingHeartsOfferTheStore) {
  // One heart short of the 30 that ticket 3 costs. The question about films comes first, and the
  // hearts are checked only after the yes.
  main.User.Heart = 29;
  OpenBag("3");
  player.Tap("ButtonConfirm");
  ExpectDialog(Text("60", 2));
  player.Expect("TextDialogue", "2 more films would fit.");
  Look("trip-films-missing");
  player.Tap("ButtonYes");
  ExpectDialog("@12");
  EXPECT_TRUE(main.TravelingData.isEnd);
  player.Tap("ButtonNo");

  main.User.Heart = 30;
  player.Tap("Ticket_Slot (0)");
  player.Tap("ButtonConfirm");
  player.Tap("ButtonYes");
  player.Until("Fx_StartTrip");
  // No film was packed, and the trip still yields one picture; the two missing films would have
  // added one each.
  EXPECT_EQ(main.TravelingData.PictureCount, 1);
  EXPECT_EQ(main.User.Heart, 0);
}

TEST_F(TicketWindowTest, AnEmptyDrawChangesNothing) {
  // The film is packed so that its loss would show. With the picture table emptied there is
  // nothing to draw, so the start fails and must leave the film, the ended trip and its id 2 as
  // they were.
  main.TripPackage.Film1 = true;
  Tables().GetDB("ticket_pic")->Clear();
  OpenBag("1");
  player.Tap("ButtonConfirm");
  ExpectDialog("@request_2");
  EXPECT_TRUE(main.TravelingData.isEnd);
  EXPECT_EQ(main.TravelingData.TripID, "2");
  EXPECT_TRUE(main.TripPackage.Film1);
}

TEST_F(TicketWindowTest, ARefusedStartRestartsTheGame) {
  OpenBag("9");
  // Refusals begin only after the bag is open, so the request to start is the one they hit. It
  // leads to a restart instead of a dialog.
  AnswerEverythingWith(1);
  player.Tap("ButtonConfirm");
  player.Until([] { return Stage::Get().SceneName() == "Update"; }, "the restart", 1);
}

TEST_F(TicketWindowTest, ACosyRoomAndItemsLeftAtHomeAreMentioned) {
  RoomItemInventory::AddItemToMap(1001, 24, false);
  RoomItemInventory::AddItemToMap(1002, 48, false);
  // Has to follow the placing of both items, since it works out the comfort bonus from what the
  // room holds.
  RoomItemInventory::SetScoreTicket();
  // The last trip's extension picture.
  main.TravelingData.ExtentionPictureID = 9101013;
  main.TravelingData.ExtentionUseCash = 5;
  main.TravelingData.ExtentionTripStartTime = main.TravelingData.TripStartTime;
  OpenBag("9");
  player.Absent("Button_Film2");
  player.Expect("panelComfort");
  player.Tap("toggleUseItems");
  // The choice is saved at the toggle itself, before the trip is confirmed.
  EXPECT_TRUE(Load::LoadBool(kDontUseItemsKey));
  Look("trip-bag-comfort");
  player.Tap("ButtonConfirm");
  ExpectDialog("@157");
  player.Tap("ButtonYes");

  player.Tap("ButtonFarewell");
  Look("trip-comfort");
  player.Tap("sortenTimeByComportPanel/ButtonOk");
  player.Absent("sortenTimeByComportPanel");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());

  // The start leaves them be, and they are not this trip's.
  EXPECT_EQ(main.TravelingData.ExtentionPictureID, 9101013);
  EXPECT_EQ(main.TravelingData.ExtentionUseCash, 5);
  // The extension carries the last trip's start time, which no longer fits the new trip, so its
  // fields can stay without counting.
  EXPECT_FALSE(main.TravelingData.HasExtention());
}

TEST_F(TicketWindowTest, TheFarewellShowsWhatWasPacked) {
  // Opens the farewell directly, with no trip behind it, so that the packed ids are known. The
  // expected name comes from the item table and follows changes to it.
  Ui().ShowFX_StartTrip({"1", "3", "102", "9", "13", "4", "7"}, {});
  player.Until("ButtonFarewell");
  player.Expect("catTalk", "@214");
  player.Expect("Items", Db().DB_ItemByID[7]["name"]);
  Shot("trip-farewell-packed");
}

TEST_F(TicketWindowTest, NowAndThenTheCatSitsInTheBag) {
  OpenTickets();
  // The surprise comes by chance, so the bag is closed and opened again until it does.
  player.Until(
      [&] {
        if (player.Sees("ticketListPanel")) player.Tap("PackagePanel/ButtonClose");
        player.Tap("Ticket_Slot (0)");
        return player.Sees("eventFxPanel");
      },
      "the surprise", 2);
  player.Wait(1);
  Shot("trip-bag-surprise");
  // The surprise only delays the bag: its confirm button still follows.
  player.Until("ButtonConfirm");
}

TEST_F(TicketWindowTest, AFilmThatIsPackedIsNeitherOfferedNorPaidForAgain) {
  OpenBag("7");
  player.Tap("Button_Film4");
  EXPECT_EQ(OffersShown(), "012");
  Look("trip-three-films");
  // The choice is already open from the tap on Button_Film4, so BuyFilm, which taps a slot first,
  // does not fit here.
  player.Tap("Button_BuyFilm2");
  AwaitAnswer();
  BuyFilm("Button_Film3", "Button_BuyFilm0");
  EXPECT_TRUE(main.TripPackage.Film1);
  player.Tap("Button_Film4");
  // Offers 0 and 2 are packed by now, which leaves 1.
  EXPECT_EQ(OffersShown(), "1");

  // Reports the same heart film as bought once more. The hearts must stay where the first purchase
  // left them.
  FindInScene<UI_Package>()->OnCompleteBuyFilm(Enums::FlimType::HeartHigh);
  player.Wait(0.5);
  EXPECT_EQ(main.User.Heart, 4980);
}

TEST_F(TicketWindowTest, ARefusedVideoFilmIsAskedForThreeTimes) {
  main.isFixedPrice = true;
  OpenBag("1");
  AnswerEverythingWith(1);
  BuyFilm("Button_Film2", "Button_BuyFilm0");
  ExpectDialog("@request_2");
  // Three posts in all: the first request and two repeats, and only then the dialog.
  EXPECT_EQ(server->Posts().size(), 3);
  EXPECT_FALSE(main.TripPackage.Film1);
}

TEST_F(TicketWindowTest, ThePurseTakesNoMoreThanThePlayerHas) {
  // One heart less than the button adds. The purse stays at 0 and does not take the 999 instead.
  main.User.Heart = 999;
  OpenBag("1");
  player.Tap("Button_Wallet");
  player.Tap("Plus1000");
  player.Tap("ButtonYes");
  ExpectDialog("@12");
  EXPECT_EQ(main.TripPackage.Heart, 0);
}

TEST_F(TicketWindowTest, StarsBringEveryPictureHomeAtOnce) {
  LeaveOnTrip(player, {"3001011", "3002011", "3003011"});
  // A minute brings the first of the three pictures, the account's fifth, so the two that the
  // stars fetch are numbers 6 and 7.
  player.Skip(60);
  ClosePicture();
  OpenTickets();
  player.Expect("ReturnhomePriceValue", "3");
  player.Tap("ButtonReturnHome");
  player.Tap("ButtonYes");
  player.Until("pictureNo", "No.6");
  EXPECT_EQ(main.User.Cash, 497);
  // Notices left pending would go off for a trip that is already over.
  EXPECT_THAT(FindInScene<NotificationCenter>()->Pending(), testing::IsEmpty());
  ClosePicture();
  player.Until("pictureNo", "No.7");
}

TEST_F(TicketWindowTest, ThePanelWritesNoTimeBeforeTheTripsStart) {
  LeaveOnTrip(player, {"3001011"});
  // With the start still ahead the panel is up, but its time stays blank until the start is
  // reached.
  main.TravelingData.TripStartTime = Now().AddMinutes(5);
  OpenTickets();
  player.Expect("TravelingPanel");
  EXPECT_EQ(FindInScene("TravelingLeftTime")->Require<Label>()->GetText(), "");
  main.TravelingData.TripStartTime = Now();
  player.Wait(1.2);
  player.Expect("TravelingLeftTime", "min");
}

TEST_F(TicketWindowTest, ASlotKeepsTheIconThatItStoredWhateverTheTicket) {
  Save::SaveString("TicketSlotSprite0", "heart");
  // Holds off the next change of offers, so that the list opens on the stored slot as it stands.
  main.TicketList.TicketChangeTime = Now().AddHours(1);
  OpenTickets();
  EXPECT_EQ(FindInScene("Ticket_Slot (0)")->Find<Image>("itemIcon")->GetSprite(),
            main.SpriteIcons("heart"));
}

TEST_F(TicketWindowTest, BetweenTheTutorialsTheReturnCostsWhatThePanelShows) {
  tutorial.isCompleteTutorialForFilm = false;
  // While the film tutorial is open the ticket comes from the tutorial's own table. The unusual
  // price of 7 reveals whether the panel and the payment both read it there: 500 - 7 = 493.
  Row& ticket = Db().DB_TutoTicketByID.Entry("1");
  ticket.Set("return_price_value", "7");
  OpenBag("1");
  player.Tap("ButtonConfirm");
  player.Until("LetsGoOutCat");
  OpenTickets();
  player.Expect("ReturnhomePriceValue", "7");
  player.Absent("ReturnhomeAdsSlot");
  player.Tap("ButtonReturnHome");
  player.Tap("ButtonYes");
  player.Until("Picture");
  EXPECT_EQ(main.User.Cash, 493);
}

TEST_F(TicketWindowTest, AVideoEndsTheTripUntilTheDaysVideosAreUsedUp) {
  LeaveOnTrip(player, {"3001011"});
  main.User.TripCompleteADCount = SettingInt("ticket_returnhome_ads_max");
  OpenTickets();
  player.Absent("ReturnhomeAdsSlot");
  player.Tap("ButtonClose");

  main.User.TripCompleteADCount = 0;
  OpenTickets();
  player.Tap("ButtonReturnHomeAds");
  // Breaks the video off early: the trip goes on and the offer stays. The final count of 1 proves
  // that this attempt was not counted.
  player.Tap("PlaceholderVideo/ButtonClose");
  AwaitAnswer();
  EXPECT_FALSE(main.TravelingData.isCompleteNow);
  player.Tap("ButtonReturnHomeAds");
  player.Until([&] { return main.TravelingData.isCompleteNow; }, "the return", 10);
  EXPECT_EQ(main.User.TripCompleteADCount, 1);
}

TEST_F(TicketWindowTest, ATripThatEndsUnderTheQuestionCostsNothing) {
  LeaveOnTrip(player, {"3001011"});
  OpenTickets();
  player.Tap("ButtonReturnHome");
  // The trip ends while the question is still open. The list closes beneath it, and the late yes
  // must not take the stars.
  player.Skip(60);
  player.Wait(1.5);
  player.Absent("TripTicketListPanel");
  player.Tap("ButtonYes");
  player.Until("ButtonComplete");
  EXPECT_EQ(main.User.Cash, 500);
}

TEST_F(TicketWindowTest, ATripThatEndsDuringTheVideoSendsNoReturn) {
  LeaveOnTrip(player, {"3001011"});
  OpenTickets();
  player.Tap("ButtonReturnHomeAds");
  // Lets the trip end two seconds from now, while the video is still running.
  main.TravelingData.TripFinishTime = Now().AddSeconds(2);
  AwaitAnswer();
  EXPECT_EQ(main.User.TripCompleteADCount, 0);
  EXPECT_FALSE(main.TravelingData.isCompleteNow);
}

}  // namespace
}  // namespace plumtail
