/*
 * Tests the item list and the windows that lead from it: selling, trading in and picking an item.
 * Each window reports through a callback, so the tests collect the answers in a vector and compare
 * them in order at the end. Stock is set in main.ItemInven before a window opens; changing it
 * under an open list needs InitSlots to show. A sale or trade ends with balances taken from the
 * server.
 */
#include "home/items/items_test.h"
#include "home/items/ui_item_inventory.h"
#include "net/net_test.h"

namespace plumtail {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kFish = 1;
constexpr int kYarn = 3;
constexpr int kJam = 4;
constexpr int kCompass = 21;

using ItemInventoryTest = ItemsTest;

TEST_F(ItemInventoryTest, ListsWhatIsOwnedByCategory) {
  main.ItemInven[kCompass] = 1;
  player.Tap("Button_Item");
  player.Expect("ItemInvenPanel/1/ItemCount", "3");
  player.Absent("ItemInvenPanel/5");
  player.Absent("ItemInvenPanel/21");

  player.Tap("TabUnlimited");
  player.Absent("ItemInvenPanel/1");
  player.Absent("ItemInvenPanel/21/ItemCount");
  player.Tap("ItemInvenPanel/21");
  Look("item-keepsake");
  player.Expect("fxRare");
  player.Absent("buttonSellItem");
  player.Back();

  main.ItemInven[kCompass] = 0;
  FindInScene<UI_Item_Inventory>()->InitSlots();
  player.Expect("TextEmptyItem");
  Look("item-none");

  Db().DB_SettingID.Entry("item_inven_use_unlimit") = "FALSE";
  FindInScene<UI_Item_Inventory>()->InitSlots(UI_Item_Inventory::kOrdinary);
  player.Absent("CategoriMenu");
}

TEST_F(ItemInventoryTest, TheCountStaysWithinTheStockAndItsThreeDigits) {
  std::vector<std::tuple<bool, int, int>> answers;
  const auto note = [&](bool yes, int count, int total) {
    answers.emplace_back(yes, count, total);
  };

  Ui().OpenItemSell(kJam, note);
  player.Tap("Minus10");
  player.Tap("ButtonConfirm");
  Read(Text("78"));
  player.Tap("Plus100");
  player.Tap("ButtonConfirm");

  main.ItemInven[kJam] = 1050;
  Ui().OpenItemSell(kJam, note);
  // Twelve presses ask for 1200, but three digits hold no more than 999, although 1050 are in
  // stock. At 5 hearts each that makes the total of 4995; the 3 sold before made 15.
  for (int i = 0; i < 12; ++i) player.Tap("Plus100");
  EXPECT_EQ(player.TextOf("TextSetMoney0"), "9");
  player.Tap("ButtonConfirm");

  Ui().OpenItemSell(kJam, note);
  player.Back();
  EXPECT_THAT(answers, ElementsAre(std::tuple(true, 3, 15), std::tuple(true, 999, 4995),
                                   std::tuple(false, 0, 0)));
}

TEST_F(ItemInventoryTest, ASaleClosesItsOwnWindowEvenUnderAnother) {
  player.Tap("Button_Item");
  player.Tap("ItemInvenPanel/4");
  player.Tap("buttonSellItem");
  player.Tap("Plus10");
  player.Tap("ButtonConfirm");
  // The dialogue opens while the sale is still on its way and lies on top when the answer comes.
  // The sale must close its own window by identity; closing the uppermost one would take the
  // dialogue away.
  Ui().OpenDialogue("Meanwhile");
  UntilGone("ItemInfoPanel");

  EXPECT_EQ(main.User.Heart, 5015);
  EXPECT_THAT(sounds, Contains(testing::EndsWith("get_heart")));
  ASSERT_EQ(Ui().OpenWindows().size(), 2u);
  EXPECT_EQ(Ui().OpenWindows().back()->Owner().name, "SystemUI_Dialogue");
  player.Absent("ItemInvenPanel/4");
}

TEST_F(ItemInventoryTest, ARefusedSaleTakesTheServersBalancesAndCloses) {
  // These values exist on the client alone. The sale asks for more fish than the server knows of,
  // so it is refused, and the server's 5000 hearts replace the 7.
  main.ItemInven[kFish] = 50;
  main.User.Heart = 7;
  std::vector<bool> changes;
  Ui().OpenItemInfo(true, kFish, [&](bool changed) { changes.push_back(changed); });
  player.Tap("buttonSellItem");
  player.Tap("Plus10");
  player.Tap("ButtonConfirm");
  UntilGone("ItemInfoPanel");

  EXPECT_THAT(changes, ElementsAre(false));
  EXPECT_EQ(main.User.Heart, 5000);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(ScriptedNetTest, TheSyncAfterARefusedSaleGivesUpAfterThreeTries) {
  main.ItemInven[kFish] = 1;
  const size_t before = server.Posts().size();
  server.AnswerResult(1);
  Ui().OpenItemInfo(true, kFish, {});
  player.Tap("buttonSellItem");
  player.Tap("ButtonConfirm");
  player.Until("TextDialogue", Text("request_2"));

  // One post is the sale and three are the tries to sync. Posts made before the test are
  // subtracted, and the loading cover must be gone although no try succeeded.
  EXPECT_EQ(server.Posts().size() - before, 1u + 3u);
  EXPECT_FALSE(Ui().isShowLoading());
}

TEST_F(ItemInventoryTest, ATradeChecksThePriceAndThenTheCount) {
  SetCell(Db().DB_ItemByID, kYarn, "trade_price_type", "cash");
  SetCell(Db().DB_ItemByID, kYarn, "trade_price", "30");
  Ui().OpenItemInventory(/*isOnlyDecomposite=*/true);
  player.Absent("ItemInvenPanel/1");

  player.Tap("ItemInvenPanel/3");
  Look("item-trade-priced");
  player.Tap("buttonConfirmItemTrade");
  player.Tap("SystemUI_ResultItem/buttonPanel1/ButtonOk");
  EXPECT_EQ(main.User.Cash, 470);
  EXPECT_EQ(Stored(kCloth), 11);
  player.Expect("ItemInvenPanel/3/ItemCount", "1");

  // The first trade used 2 of the 3 balls of yarn and 30 of 500 cash. With cash enough, the
  // missing yarn is reported; with 29, both are short and the message is about the price, so the
  // price is checked first.
  player.Tap("ItemInvenPanel/3");
  player.Expect("itemCount1", "Only 1/2");
  player.Tap("buttonConfirmItemTrade");
  Read(Text("249", "Ball of yarn", 2));
  main.User.Cash = 29;
  player.Tap("buttonConfirmItemTrade");
  player.Until("TextDialogue", Text("13"));
}

TEST_F(ItemInventoryTest, AnUnlimitedItemsWindowAnswersNothingEvenWhenItIsTradedIn) {
  SetCell(Db().DB_ItemByID, kYarn, "unlimited", "TRUE");
  // The item tables by id and by index keep rows of their own, so the flag is set in both for the
  // list and the item's window to agree.
  for (Row& row : Db().DB_ItemByIndex) {
    if (row.Int("id") == kYarn) row.Set("unlimited", "TRUE");
  }
  player.Tap("Button_Item");
  player.Tap("TabUnlimited");
  player.Tap("ItemInvenPanel/3");
  player.Absent("buttonSellItem");
  player.Tap("buttonDecomposition");
  player.Tap("buttonConfirmItemTrade");
  player.Tap("SystemUI_ResultItem/buttonPanel1/ButtonOk");
  EXPECT_EQ(Stored(kCloth), 11);
  // So the list is not built again, and stays on its tab.
  player.Expect("ItemInvenPanel/3");
  player.Absent("ItemInvenPanel/1");
}

TEST_F(ItemInventoryTest, APriceInAnotherCurrencyOffersNoStore) {
  SetCell(Db().DB_ItemByID, kYarn, "trade_price_type", "film");
  SetCell(Db().DB_ItemByID, kYarn, "trade_price", "30");
  Ui().OpenItemInventory(/*isOnlyDecomposite=*/true);
  player.Tap("ItemInvenPanel/3");
  player.Tap("buttonConfirmItemTrade");
  // Time for a message or a store offer to appear, so that their absence means something.
  player.Wait(0.5);
  player.Absent("TextDialogue");
  player.Expect("buttonConfirmItemTrade");
  EXPECT_EQ(Stored(kCloth), 10);
}

TEST_F(ItemInventoryTest, ThePickersAnswerAnIdOrZero) {
  std::vector<int> picks;
  const auto note = [&](int id) { picks.push_back(id); };
  main.ItemInven[kFish] = 1;

  // The third argument is text here and a bool in the next call. A bare literal would rather
  // convert to bool than to std::string, so the string is spelled out. One fish is too few for 2
  // and leaves the window open; jam has 3 and is answered.
  Ui().OpenItemSelect("Which two snacks?", 2, std::string("food"), note);
  Look("item-select");
  player.Absent("ItemSelectPanel/3");
  player.Tap("ItemSelectPanel/1");
  Read(Text("244", 2));
  player.Tap("ItemSelectPanel/4");

  Ui().OpenItemSelect("", 1, true, note);
  // Leaving without a choice still answers, with 0, so the caller is not left waiting.
  player.Back();

  Ui().OpenItemInventory(false);
  // The open list turns into a picker here: a press on the yarn answers its id.
  FindInScene<UI_Item_Inventory>()->ShowSelectItemByType("toy", note);
  player.Tap("ItemInvenPanel/3");
  EXPECT_THAT(picks, ElementsAre(kJam, 0, kYarn));
}

}  // namespace
}  // namespace plumtail
