/*
 * Buys from the store window as a player would, with payments, prices in game currency, and
 * refusals. Changes to the tables or to the player's belongings are made before the window opens,
 * because the rows are built from them. Results are read both from the screen and from the game's
 * own balances.
 */
#include "core/data/tables.h"
#include "core/player/room_item_inventory.h"
#include "social/store/ui_store_list.h"
#include "support/map_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using Enums::StoreType;

class StoreTest : public MapTest {
 protected:
  // Changes the loaded English table in place. An id that matches no row changes nothing and
  // reports nothing.
  static void Edit(std::string_view id, std::string_view column, const std::string& value) {
    for (Row& row : Tables().GetDB("store_English")->ParsedData()) {
      if (row["id"] == id) row.Set(column, value);
    }
  }
  // Stops after the confirmation, so the caller waits for the outcome. The row may name a button
  // inside it, such as "41/priceButton1".
  void Buy(const std::string& row) {
    player.Tap("StorePanel/" + row);
    player.Tap("ButtonYes");
  }
};

TEST_F(StoreTest, ACancelledPaymentIsReportedAndCanBeTriedAgain) {
  Ui().OpenStore(StoreType::cash);
  player.Expect("2/itemPrice1", "$0.99");
  player.Tap("StorePanel/2");
  player.Tap("PaymentSheet/ButtonClose");
  player.Until("TextDialogue");
  EXPECT_EQ(player.TextOf("TextDialogue"), "The purchase wasn't completed.");
  player.Tap("ButtonOk");

  player.Tap("StorePanel/2");
  player.Tap("ButtonPay");
  player.Until("UserCashCount", "530");
  // The sum is kept in cents: $0.99 adds 99. The cancelled attempt added nothing.
  EXPECT_EQ(main.User.SumMoney, 99);
}

TEST_F(StoreTest, APaymentIsBookedEvenWhenTheWindowHasGone) {
  Ui().OpenStore(StoreType::cash);
  player.Tap("StorePanel/2");
  // The sheet has to be up before the store is closed, so that the payment is already under way
  // and outlives its window.
  player.Until("ButtonPay");
  Ui().CloseWindowStep(true);
  player.Tap("ButtonPay");
  player.Until([&] { return main.User.Cash == 530; }, "the stars");
  EXPECT_FALSE(Ui().isShowLoading());
}

TEST_F(StoreTest, ARunningPassCannotBeBoughtUntilItsLastDay) {
  Ui().OpenStore(StoreType::cash);
  Buy("1");
  player.Tap("ButtonPay");
  player.Tap("ButtonOk");
  player.Tap("StorePanel/1");
  player.Expect("TextDialogue", "@220");
  player.Tap("ButtonOk");

  // Moving the date back 27 days leaves one day, and the pass is still running. One day more
  // brings the price back. Tapping the tab again refreshes the row after the date was changed.
  main.FixedPriceLeftDate = main.FixedPriceLeftDate.AddDays(-27);
  player.Tap("Tab_cash");
  player.Expect("fixedPrice_LeftTimeText", "left: 1");
  main.FixedPriceLeftDate = main.FixedPriceLeftDate.AddDays(-1);
  player.Tap("Tab_cash");
  player.Absent("fixedPrice_LeftTimeText");
  player.Expect("1/itemPrice1", "$4.99");
}

TEST_F(StoreTest, TooFewStarsTurnTheSameWindowToTheStars) {
  main.User.Cash = 4;
  Ui().OpenStore(StoreType::heart);
  Buy("11");
  player.Until("TextDialogue", "@13");
  player.Tap("ButtonYes");
  player.Expect("Tab_cash/Check");
  player.Absent("Tab_heart/Check");
  // Asking for another store while the window is open neither replaces the star rows nor adds a
  // second window.
  Ui().OpenStore(StoreType::material);
  player.Expect("StorePanel/2");
  EXPECT_EQ(Ui().OpenWindows().size(), 1u);
  EXPECT_EQ(main.User.Heart, 5000);
}

TEST_F(StoreTest, TheStoresAnswerListsTheStarsUnderTheTabsAsTheyWere) {
  Ui().OpenStore(StoreType::item);
  Ui().ShowLoading(true);
  // Calls the handler directly, as if the answer had come late. It removes the cover and fills the
  // list with stars but leaves the tab marks alone, so the list and the marked tab disagree here.
  FindInScene<UI_Store_List>()->ResultStoreConnect();
  EXPECT_FALSE(Ui().isShowLoading());
  player.Expect("StorePanel/2");
  player.Absent("StorePanel/21");
  player.Expect("Tab_item/Check");
  player.Absent("Tab_cash/Check");
}

TEST_F(StoreTest, AKeepsakeIsSoldOnceAndTwoOffersNeedTheirButtons) {
  main.ItemInven[21] = 1;
  Ui().OpenStore(StoreType::item);
  player.Tap("StorePanel/21");
  player.Expect("TextDialogue", "@106");
  player.Tap("ButtonOk");

  // With two offers in a row, a tap beside the buttons cannot tell which is meant and must open
  // nothing.
  player.Tap("23/itemName");
  player.Absent("TextDialogue");
  player.Tap("23/priceButton2");
  player.Expect("TextDialogue", "Picnic lunch x5");
  player.Tap("ButtonNo");
  Buy("23/priceButton1");
  player.Until("23/haveCount", "4");
  EXPECT_EQ(main.User.Cash, 498);
}

TEST_F(StoreTest, AMaterialIsNotMistakenForTheItemOfItsId) {
  // Creates an owned keepsake with the id of the material in row 41. If the row looked it up as an
  // item, it would be marked as already bought.
  Row keepsake = Db().DB_ItemByID[21];
  Db().DB_ItemByID.Add("1101", keepsake);
  main.ItemInven[1101] = 1;
  Ui().OpenStore(StoreType::material);
  player.Absent("41/itemBuyChecker");
  Buy("41/priceButton1");
  player.Until("SystemUI_ResultItem");
  // The one set above plus ten from the purchase.
  EXPECT_EQ(RoomItemInventory::GetInventoryItemCount(RoomItemType::ITEM, 1101), 11);
}

TEST_F(StoreTest, RowsWithUnknownGoodsAreLeftOut) {
  Edit("2", "iap_id", "no.such.product");
  Edit("21", "get_item_id", "999");
  for (const char* id : {"41", "42", "43"}) Edit(id, "get_item_id", "999");
  Ui().OpenStore(StoreType::cash);
  player.Absent("StorePanel/2");
  player.Expect("StorePanel/3");
  player.Tap("Tab_item");
  player.Absent("StorePanel/21");
  // One bad row only disappears; the empty panel is for a store with no rows left, as with the
  // three material rows below.
  player.Absent("EmptyPanel");
  player.Tap("StorePanel/ButtonClose");
  Ui().OpenStore(StoreType::material);
  player.Expect("EmptyPanel");
}

TEST_F(StoreTest, ARefusedPurchaseRestartsTheGame) {
  // 9000 stars against a price of 8000 get past the shortage prompt, so the purchase reaches the
  // server and is refused there.
  main.User.Cash = 9000;
  Edit("11", "price_count", "8000");
  Ui().OpenStore(StoreType::heart);
  Buy("11");
  player.UntilScene("Update");
}

}  // namespace
}  // namespace plumtail
