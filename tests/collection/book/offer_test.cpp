/*
 * Tests the offer of an extra picture during a trip, from the roll through the announcement to the
 * purchase. Prepare sets up a trip and tables for which the roll is certain to succeed. The roll
 * stores the picture's id under kOfferKey, and after ReloadScene the announcement and the button
 * depend on that stored id, so the tests roll before they reload.
 */
#include "collection/book/ui_extention_picture.h"
#include "core/time_sys.h"
#include "support/collecting_test.h"

namespace plumtail {
namespace {

constexpr char kOfferKey[] = "ResultExtentionPictureID";
constexpr char kPancakes[] = "9101_01_3";

class OfferTest : public CollectingTest {
 protected:
  OfferTest() { Prepare(); }

  // Only the client knows of this trip. Of the offers, only Ginger's pancakes suit it.
  void Prepare() {
    const DateTime end = Now().AddSeconds(100);
    // The trip's own picture is dated an hour past the end, beyond the longest skip here of 100
    // seconds, so it does not get in the way of the offer.
    trip = {.TripID = "2",
            .TripFinishTime = end,
            .PictureCount = 1,
            .SendPictureID = {"1001011"},
            .RemovePictureItems = {"0,0"},
            .TripStartTime = Now(),
            .TripPictureTime = {end.AddHours(1)},
            .TakePictureState = {false}};
    main.CatsData.EnCount = {{"2", 1}};
    main.PictureCollection.clear();
    // A chance of 100 takes the luck out of the roll; the weight of 10 set below only has to be
    // above zero.
    Db().DB_TicketByID.Entry("2").Set("extention_per", "100");
    Pancakes().Set("prob", "10");
    Pancakes().Set("ticket_id", "1, 2");
    Set("extention_picture", "TRUE");
  }
  static Row& Pancakes() { return Db().DB_ExtentionPictureByID.Entry(kPancakes); }
  static UI_ExtentionPicture& Offer() { return *FindInScene<UI_ExtentionPicture>(); }

  // The offer that is stored after a roll.
  std::string Roll() {
    // A key that is absent reads as "" here, so the result alone does not tell a removed offer
    // from an empty one.
    Offer().CheckExtentionPicture();
    player.Wait(0.5);
    return MainSystem::LoadLocal_String(kOfferKey).value_or("");
  }
  // Leaves the question with ButtonYes and ButtonNo open, which follows once the announcement is
  // closed.
  void OpenOffer() {
    Roll();
    Offer().ShowExtentionPictureFX();
    player.Tap("Fx_ExtentionPicture/ButtonClose");
  }

  // Bound before the constructor's body runs, so Prepare can already fill the trip through it.
  ResultTravelingData& trip = main.TravelingData;
};

TEST_F(OfferTest, ATripWithNothingToOfferAlsoDropsTheLastTripsOffer) {
  // Each case breaks one condition of an otherwise certain offer. The ticket "12" contains the
  // digit 2 but is not ticket 2, so the list has to be compared entry by entry and not as text.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"switched off", [] { Set("extention_picture", "FALSE"); }},
      {"no chance", [] { Db().DB_TicketByID.Entry("2").Set("extention_per", "0"); }},
      {"another ticket", [] { Pancakes().Set("ticket_id", "12"); }},
      {"no weight", [] { Pancakes().Set("prob", "0"); }},
      {"a stranger", [&] { main.CatsData.EnCount.clear(); }},
      {"collected", [&] { main.PictureCollection = {kPancakes}; }},
      {"a full trip", [&] { trip.PictureCount = 4; }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    // Starting afresh undoes the case before. The good roll that follows leaves an offer in
    // storage, without which the empty result would not prove that it was dropped.
    Prepare();
    EXPECT_EQ(Roll(), kPancakes);
    EXPECT_TRUE(Offer().isFxExtentionPicture);
    spoil();
    EXPECT_EQ(Roll(), "");
    EXPECT_FALSE(Offer().isFxExtentionPicture);
  }
}

TEST_F(OfferTest, AStoredOfferIsAnnouncedOnceAndKeepsItsButton) {
  Roll();
  ReloadScene();
  player.Absent("buttonExtention");
  // Right after the reload the announcement is not due yet, and the button waits with it. The skip
  // carries the clock past that delay.
  player.Skip(21);
  player.Until("Fx_ExtentionPicture");
  player.Absent("Fx_ExtentionPicture/ButtonClose");
  player.Tap("Fx_ExtentionPicture/ButtonClose");
  player.Tap("ButtonNo");

  ReloadScene();
  player.Wait(2);
  player.Absent("Fx_ExtentionPicture");
  player.Expect("buttonExtention");
  player.Absent("checkExtentionUse");
}

TEST_F(OfferTest, TheAnnouncementSaysANameThatLooksLikeMarkupAsTyped) {
  // "{1}" would be taken for a placeholder if the name became part of the pattern before
  // formatting, and the others would upset a parser of colour tags or brackets.
  for (const char* name : {"</color>", "<color=x>", "<<", "{1}", "[/]"}) {
    main.User.NickName = name;
    Roll();
    Offer().ShowExtentionPictureFX();
    player.Until("Fx_ExtentionPicture/ButtonClose");
    EXPECT_EQ(player.TextOf("Fx_ExtentionPicture/textMessage"),
              std::string(name) + " bumped into Ginger\nalong the way!");
    player.Tap("Fx_ExtentionPicture/ButtonClose");
    player.Tap("ButtonNo");
  }
}

TEST_F(OfferTest, AStoredOfferThatTheTableLacksIsDropped) {
  Roll();
  MainSystem::SaveLocal_String(kOfferKey, "9199_01_3");
  // Skipping before the reload makes the announcement due, so its absence comes from the unknown
  // id and not from the delay.
  player.Skip(21);
  ReloadScene();
  player.Wait(2);
  player.Absent("Fx_ExtentionPicture");
  player.Absent("buttonExtention");
  // Tests the optional itself: the key has to be gone, not merely emptied.
  EXPECT_FALSE(MainSystem::LoadLocal_String(kOfferKey));
}

TEST_F(OfferTest, AHomeStartWithNoTripLeavesTheStoredOfferToTheNextRoll) {
  Roll();
  trip.isEnd = true;
  ReloadScene();
  player.Wait(1);
  player.Absent("buttonExtention");
  EXPECT_EQ(MainSystem::LoadLocal_String(kOfferKey), kPancakes);
}

TEST_F(OfferTest, NothingIsSentWithoutStarsOrOnceTheTripIsOver) {
  OpenOffer();
  Scripted().AnswerResult(1);
  // The price is 5 stars: 4 lead to the question about buying more, 5 to the confirmation.
  main.User.Cash = 4;
  player.Tap("ButtonYes");
  player.Until("TextDialogue", "@13");
  player.Tap("ButtonNo");

  main.User.Cash = 5;
  player.Tap("buttonExtention");
  player.Tap("ButtonYes");
  player.Until("TextDialogue", "@203");
  // The trip ends while the confirmation is open. The time has to be checked again on Yes, or the
  // request would still go out.
  trip.TripFinishTime = Now();
  player.Tap("ButtonYes");
  Dismiss("@197");
  player.Absent("buttonExtention");
  EXPECT_TRUE(Scripted().Posts().empty());
}

TEST_F(OfferTest, TheWindowAnswersNoWhenTheTripEnds) {
  OpenOffer();
  // 100 seconds are 1 min 40, and opening the window uses up a few, so the text may read anything
  // from 1 min 30 to 1 min 39.
  player.Expect("ExtentionPicturePanel/TravelingLeftTime", "1 min 3");
  player.Skip(100);
  player.Wait(1.5);
  EXPECT_TRUE(Ui().OpenWindows().empty());
  EXPECT_EQ(trip.PictureCount, 1);
}

TEST_F(OfferTest, ARefusedPurchaseRestartsTheGame) {
  OpenOffer();
  // The first tap accepts the offer and the second confirms the price. The server does not know
  // this trip, so it refuses without any scripted answer.
  player.Tap("ButtonYes");
  player.Tap("ButtonYes");
  player.Until("TextDialogue", "@request_2");
  EXPECT_EQ(trip.PictureCount, 1);
  player.Tap("ButtonOk");
  player.UntilScene("Update");
}

}  // namespace
}  // namespace plumtail
