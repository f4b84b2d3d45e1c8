/*
 * Plays through the room store and the windows that buy, sell, trade, place and enlarge room
 * pieces, as a player would with taps and waits. A test opens a window through Ui(), acts through
 * player, and reads the outcome from the text on the screen, from the inventory, or from a
 * callback that writes to a local variable. Expected sums build on the fixture's account, so 5020
 * hearts means 20 earned on top of 5000. Windows stack, and several tests leave one open on
 * purpose to see what the next does to it.
 */
#include "drive/screen.h"
#include "home/hud/ui_main_top.h"
#include "home/items/count_dialogs.h"
#include "home/items/items_test.h"
#include "home/items/ui_room_store.h"

namespace plumtail {
namespace {

using RoomItemsTest = ItemsTest;

TEST_F(RoomItemsTest, TheStoreSellsAndReopensOnTheViewThatItHad) {
  const Ref<Window> store = Ui().OpenRoomStore();
  int closings = 0;
  // The callback refers to a local of the test, so it may run only while the test does. It counts
  // instead of setting a flag, so that a second closing would show.
  store->Owner().Require<UI_RoomStore>()->OnClose = [&] { ++closings; };
  player.Expect("RoomStore/2001");
  player.Tap("TabSets");
  player.Tap("set_seaside");
  player.Absent("RoomStore/1012");
  player.Absent("RoomStore/2001");

  // The piece costs 20 stars: the account's 500 must read 480 once the purchase is through.
  player.Tap("1009/ButtonBuy");
  Look("store-animated");
  player.Absent("buttonPreview");
  player.Tap("ButtonConfirm");
  player.Until("TextDialogue", "Aquarium x1");
  // The message is closed before the slot and the purse are read.
  player.Back();
  player.Expect("1009/Count", "Owned: 1");
  player.Expect("UserCashCount", "480");

  player.Tap("RoomStore/ButtonClose");
  EXPECT_EQ(closings, 1);
  // Shows the same window object again instead of opening a new store. That is why the view it had
  // before the closing can still be there: 3002 is listed and 1001 is not.
  store->SetActive(true);
  Ui().PushWindowExternal(*store);
  player.Expect("RoomStore/3002");
  player.Absent("RoomStore/1001");

  // A set that has no pieces leaves those of the last one.
  store->Owner().Require<UI_RoomStore>()->ShowSetSlots(404);
  player.Expect("RoomStore/3002");
}

TEST_F(RoomItemsTest, TheStoreRefusesWhatWouldBeOfNoUseOrCannotBePaid) {
  // Placed ones count as owned.
  RoomItemInventory::RemoveItemFromInventory(RoomItemType::FLOOR, 3001, 1);
  // The floor leaves the storage before it is laid, and the wall paper below likewise, so a store
  // that counted stored pieces alone would take them for unowned and sell them.
  RoomItemInventory::SetFloor(3001);
  RoomItemInventory::RemoveItemFromInventory(RoomItemType::WALL, 2001, 1);
  RoomItemInventory::SetWall(2001, RoomItemInventory::kLeftWall);
  // Too little for the cushion, which is then refused with text 12, the same message that a
  // purchase by count gets when the purse falls short.
  main.User.Heart = 39;

  for (const auto& [item, text] : {std::pair{RoomItemInfo(RoomItemType::FLOOR, 3001), "284"},
                                   {RoomItemInfo(RoomItemType::WALL, 2001), "285"},
                                   {Piece(kCushion), "12"}}) {
    // Neither a yes nor a no, so the 0 expected below proves that the callback has run.
    int answer = -1;
    Ui().OpenItemBuy(item, Text("238"), [&](int given) { answer = given; });
    Look(Format("store-buy-{0}", item.Id));
    player.Tap("ButtonConfirm");
    player.Until("TextDialogue", Text(text));
    player.Back();
    // The refusal leaves the purchase window open. It has to be closed here, before the next piece
    // has its turn.
    player.Tap("RoomStoreInfo/ButtonClose");
    EXPECT_EQ(answer, 0) << text;
  }
}

TEST_F(RoomItemsTest, TheInfoWindowStaysUntilTheLastPieceIsSold) {
  int closings = 0;
  Ui().OpenRoomItemInfo(Piece(kPlanks), [&] { ++closings; }, {});
  player.Absent("buttonTrade");
  player.Tap("buttonSell");
  player.Tap("ButtonConfirm");
  // One of the ten planks is sold and the window stays, now with nine.
  player.Until("textItemCount", "x9");

  player.Tap("buttonSell");
  // Asks for far more than the nine that are left, and the sale takes just those. The 20 hearts at
  // the end are ten planks at two hearts each.
  player.Tap("Plus100");
  player.Tap("ButtonConfirm");
  // Opens a dialog while the info window has yet to go. The window must close itself from beneath
  // it, report that once, and leave the dialog as the one open window.
  Ui().OpenDialogue("Meanwhile");
  UntilGone("RoomItemInfoPanel");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(Ui().OpenWindows().size(), 1u);
  player.Expect("UserHeartCount", "5020");
}

// Whether the first is drawn over the second.
bool IsOver(std::string_view upper, std::string_view lower) {
  // The list runs from front to back: what is drawn on top comes first, so the smaller index is
  // the upper node. Of several nodes that match a path, the first one counts.
  const std::vector<Ref<Node>> nodes = screen::VisibleNodes();
  const auto at = [&](std::string_view path) {
    return std::ranges::find(nodes, screen::Matches(path).at(0)) - nodes.begin();
  };
  return at(upper) < at(lower);
}

// A heart from a sale flies over the window that it leaves, and under whatever opens while it is
// still on its way: here the trade's window, with its title ribbon.
TEST_F(RoomItemsTest, AHeartOnItsWayGoesUnderWhatOpensMeanwhile) {
  Ui().OpenRoomItemInfo(Piece(kPlanks), {}, {});
  player.Tap("buttonSell");
  player.Tap("ButtonConfirm");
  player.Until("FlyingHeart");
  EXPECT_TRUE(IsOver("FlyingHeart", "RoomItemInfoPanel/Title"));

  Ui().OpenItemTrade(Piece(kSofa), {});
  player.Wait(0.3);
  // The comparisons below need a heart that is still flying, so the test stops here if it has
  // already landed.
  ASSERT_TRUE(player.Sees("FlyingHeart"));
  EXPECT_TRUE(IsOver("ItemTradePanel/Title", "FlyingHeart"));
  EXPECT_TRUE(IsOver("FlyingHeart", "RoomItemInfoPanel/Title"));
  player.Wait(0.3);
  Shot("items-heart-under-trade");
  Ui().OpenDialogue("Meanwhile");
  player.Step();
  EXPECT_TRUE(IsOver("SystemUI_Dialogue/TextDialogue", "FlyingHeart"));
  // Closes the dialog but not the trade's window, whose title the next heart is compared with.
  player.Back();

  // The next sets off over the windows that are open, and still under the dialogs.
  UI_Main_Top::FlyHearts(Vec2(0, 0));
  player.Step();
  EXPECT_TRUE(IsOver("FlyingHeart", "ItemTradePanel/Title"));
  Ui().OpenDialogue("Meanwhile");
  player.Step();
  EXPECT_TRUE(IsOver("SystemUI_Dialogue/TextDialogue", "FlyingHeart"));
}

TEST_F(RoomItemsTest, PlacingAnswersOnlyTheInstallHandler) {
  int placed = 0;
  // The closing handler fails the test if it is called: placing a piece takes the window away
  // without counting as a closing.
  Ui().OpenRoomItemInfo(
      Piece(kSofa), [] { ADD_FAILURE(); }, [&](const RoomItemInfo& info) { placed = info.Id; });
  player.Tap("RoomItemInfoPanel/ButtonInstall");
  EXPECT_EQ(placed, kSofa);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

TEST_F(RoomItemsTest, ARefusedTradeChangesNothing) {
  constexpr int kUnownedBed = 1003;
  RoomItemInventory::AddItemToInventory(RoomItemType::ITEM, kUnownedBed, 1);
  Ui().OpenRoomItemInfo(Piece(kUnownedBed), {}, {});
  player.Tap("buttonTrade");
  player.Tap("buttonConfirmRoomTrade");
  Read(Text("request_2"));
  player.Expect("RoomItemInfoPanel");
  // The ten pieces of cloth that the account began with are all still there, so the refusal took
  // no payment.
  EXPECT_EQ(Stored(kCloth), 10);
  EXPECT_FALSE(Ui().isShowLoading());
}

TEST_F(RoomItemsTest, BuyingByCountIsLimitedByThePurseAlone) {
  int bought = 0;
  const auto dialog = Instantiate<UI_RoomItem_Trade>("ItemBuyPanel");
  // The dialog is made directly rather than by one of the Ui() openers, so it has to be put among
  // the open windows by hand.
  Ui().PushWindowExternal(*dialog);
  dialog->ShowBuyItem(Piece(kSofa), [&](bool, int count) { bought = count; });
  // A hundred sofas are accepted as a count although the purse cannot pay for them. The refusal
  // comes at the confirmation.
  player.Tap("Plus100");
  player.Tap("ButtonConfirm");
  player.Until("TextDialogue", Text("12"));
  player.Tap("ButtonNo");
  player.Tap("ButtonReset");
  // After the reset, one press must give exactly 10, not 11 with a first piece counted in.
  player.Tap("Plus10");
  player.Tap("ButtonConfirm");
  EXPECT_EQ(bought, 10);
}

// Three times its size, or five for a wall paper: the frame grows to hold it, and scrolls.
TEST_F(RoomItemsTest, EveryPieceShowsLargeInAFrameThatHoldsIt) {
  for (const RoomItemType type : {RoomItemType::ITEM, RoomItemType::WALL, RoomItemType::FLOOR}) {
    for (const auto& [id, row] : RoomItemRows(type)) {
      if (row["resource_type"] != "sprite") continue;
      Ui().OpenRoomItemDetail({type, row.Int("id")});
      // The frame and the picture are measured after the window has had time to open.
      player.Wait(0.4);
      const Node& panel = *FindInScene("RoomItemDetailPanel")->Find("Panel");
      EXPECT_EQ(panel.scale, Vec2(type == RoomItemType::WALL ? 5 : 3)) << id;
      // One unit of slack on each side absorbs rounding.
      const Rect frame = panel.Parent()->WorldBounds().Grown(1);
      const Rect picture = panel.Find("IconSprite")->WorldBounds();
      // One side of an oblong piece's sprite is blank.
      EXPECT_TRUE((frame.Contains(picture.min) || frame.Contains(picture.max)) &&
                  picture.Size().y <= frame.Size().y)
          << id;
      // Takes this piece's window away before the next opens, since the panel is looked up by its
      // name.
      Ui().CloseWindowStep(true);
    }
  }
  Ui().OpenRoomItemDetail(Piece(kSofa));
  player.Wait(0.4);
  Look("room-item-large");
  const Vec2 centre = FindInScene("DetailScroll")->WorldCenter();
  const Vec2 before = FindInScene("RoomItemDetailPanel")->Find("Panel")->WorldPosition();
  player.Drag(centre, centre + Vec2(150, 0));
  // The picture has to follow the drag to the right, but need not cover all of the 150: more than
  // 50 will do.
  EXPECT_GT(FindInScene("RoomItemDetailPanel")->Find("Panel")->WorldPosition().x, before.x + 50);
}

}  // namespace
}  // namespace plumtail
