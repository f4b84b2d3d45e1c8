/*
 * Plays the carpenter's visit, his shop and the room recipes through the buttons a player would
 * press, and compares the screen with main, the stored items and the request sent. Tests that need
 * special data change the tables or main before they open the window that shows them. Stock and
 * prices come from the ItemsTest fixture, so the expected counts rest on its start of 10 planks,
 * 10 cloth and 5000 hearts.
 */
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "engine/scene/stage.h"
#include "home/carpenter/carpenter_manager.h"
#include "home/carpenter/ui_carpenter.h"
#include "home/items/items_test.h"
#include "net/gateway/http_manager.h"
#include "schema/messages.h"
#include "support/scripted_server.h"

namespace plumtail {
namespace {

constexpr double kCooldown = 15 * 60;

using CarpenterTest = ItemsTest;

TEST_F(CarpenterTest, HeAppearsOnlyWhenEveryConditionHolds) {
  // The carpenter already in the scene has to go first, or Sees could find his figure instead of
  // the new one's.
  FindInScene<Carpenter_Manager>()->Destroy();
  const auto carpenter = Instantiate<Carpenter_Manager>("Carpenter");
  const auto appears = [&] {
    carpenter->FinishTutorial();
    return player.Sees("spineCarpenter");
  };
  // Changes one condition, checks that he stays away, and puts the old value back, so that each
  // condition is tried while the others hold. The reference is needed for the change to reach the
  // game's own value.
  const auto stays_away_with = [&](auto& value, auto other) {
    const auto old = std::exchange(value, other);
    EXPECT_FALSE(appears()) << other;
    value = old;
  };
  stays_away_with(Tuto_Manager::Instance().isCompleteTutorialForFilm, false);
  stays_away_with(Db().DB_SettingID.Entry("carpenter_enable"), "FALSE");
  stays_away_with(Db().DB_SettingID.Entry("room_system_condition"), "never");
  EXPECT_TRUE(appears());
}

TEST_F(CarpenterTest, OnePresentIsSharedByTheMapAndTheShop) {
  player.Absent("carpenterItemSlot");
  main.EventInven.SetEnable(SettingInt("carpenter_event_id"));
  // The clock leaves out whole days, so 25 hours read as 01. The 30 spare seconds keep the minutes
  // at 00 while the test runs; without them the text would soon turn to 00:59.
  main.CarpenterShopData.NextTime = Now().AddHours(25).AddSeconds(30);
  player.Tap("buttonCarpenter");
  player.Until("itemCooltime", "01:00:");

  main.CarpenterShopData.NextTime = Now();
  player.Until("carpenterItemSlot");
  player.Tap("ButtonGetItem");
  player.Until("TextDialogue", "Planks x5");
  player.Expect("randomRecipeCount", "15/5");
  player.Expect("itemCooltime", "00:1");
  player.Absent("carpenterItemSlot");

  // The shop's data is emptied first, so that the cooldown has to come back through
  // LoadCarpenterShop. The 2 seconds allow for the time spent since the present was taken.
  main.CarpenterShopData = {};
  main.LoadCarpenterShop();
  EXPECT_NEAR((main.CarpenterShopData.NextTime - Now()).TotalSeconds(), kCooldown, 2);
}

TEST_F(CarpenterTest, RandomCreationRepeatsUntilTheMaterialIsGone) {
  Ui().OpenCarpenter();
  player.Tap("ButtonRandomCreate");
  player.Tap("ButtonYes");
  player.Until("ButtonSkip");
  player.Back();
  player.Expect("SystemUI_ResultItemCarpenter");

  // A creation takes 5 planks, so the stock of 10 pays for the one already made and for this one.
  // The third press finds none left and gets the message about missing material.
  player.Tap("randomCreateButton");
  player.Tap("ButtonSkip");
  player.Expect("resultItemPanel");
  EXPECT_TRUE(Ui().isLockBackKey);
  player.Tap("randomCreateButton");
  Read(Text("249", "Planks", 5));
  player.Back();

  player.Absent("SystemUI_ResultItemCarpenter");
  player.Expect("CarpenterPanel/Figure");
  player.Absent("checkRandomEnable");
  EXPECT_EQ(Stored(kPlanks), 0);
}

TEST_F(CarpenterTest, TheShopCopesWithNoFigureAndNothingToDraw) {
  Db().DB_SettingID.Entry("carpenter_spine") = "missing";
  // With every chance at 0 there is nothing to draw, so the creation must fail with a message and
  // keep all 10 planks.
  SetColumn("room_random_reward", "prob", "0");
  SetColumn("room_random_reward", "persent", "-");
  Ui().OpenCarpenter();
  player.Tap("ButtonRandomCreate");
  player.Tap("ButtonYes");
  Read(Text("request_2"));
  EXPECT_EQ(Stored(kPlanks), 10);

  player.Tap("randomInfoButton");
  player.Expect("RoomRandomRecipe/1001/itemText", "Plum cushion");
  player.Absent("prob");
}

// Nothing in the game calls it yet: a result shown over the shop may hand the shop back this way.
TEST_F(CarpenterTest, AFinishedResultShowsTheShopAgain) {
  Ui().OpenCarpenter();
  player.Until("CarpenterPanel/mainPanel");
  Stage::Get().Root().Find("CarpenterPanel/mainPanel")->SetActive(false);
  FindInScene<UI_Carpenter>()->OnCompleteResultItem();
  player.Expect("CarpenterPanel/mainPanel");
}

TEST_F(CarpenterTest, AnOfferSlotShowsItsPriceAndWhatIsOwned) {
  const Ref<Node> slot = Build(R"(<node name="Offer">
    <text name="TextPrice"/> <text name="TextHaveCount"/>
    <image name="ImagePriceIcon"/> <image name="ImageItem"/> <image name="ImageBuy"/></node>)");
  // The last argument is the id of the item whose stock is shown, here 3. The call further down
  // leaves it out, and the count must then disappear from the same slot.
  UI_Carpenter::UpdateItemSlot(*slot, {}, {}, "25", false, 1);
  player.Expect("Offer/TextPrice", "25");
  player.Expect("TextHaveCount", "Owned: 3");
  player.Absent("ImageBuy");

  UI_Carpenter::UpdateItemSlot(*slot, {}, {}, "ads", true);
  EXPECT_THAT(player.TextOf("Offer/TextPrice"), testing::AnyOf(Text("23"), Text("24")));
  player.Absent("TextHaveCount");
}

class RecipeTest : public ItemsTest {
 protected:
  void Make(const std::string& recipe) {
    player.Tap(recipe + "/ButtonCreate");
    player.Tap("ButtonConfirm");
  }
};

TEST_F(RecipeTest, TheConditionComesFirstThenThePriceThenTheMaterials) {
  // With no hearts, Recipe7 still reports its condition, which shows that the condition is checked
  // before the price. Recipe3 lacks both hearts and cushions at first and reports the hearts; the
  // cushions are named only once the hearts suffice.
  main.User.Heart = 0;
  Ui().OpenRoomRecipe();
  player.Tap("recipe_special");
  player.Absent("Recipe1");
  player.Tap("Recipe7/ButtonCreate");
  Look("recipe-locked");
  player.Tap("ButtonConfirm");
  Read("You can't build this yet.");

  player.Tap("recipe_home");
  Make("Recipe3");
  player.Until("TextDialogue", Text("12"));
  player.Tap("ButtonNo");

  main.User.Heart = 5000;
  Make("Recipe3");
  Read(Text("249", "Plum cushion", 2));
}

TEST_F(RecipeTest, AMaterialNamedTwiceNeedsTheSum) {
  // The first place already asks for 2 cloth, so the recipe needs 2 + 9 = 11. The stock of 10
  // covers either place alone, and only the sum shows the shortage.
  SetColumn("room_recipe", "room_item_id_2", "1102");
  SetColumn("room_recipe", "room_item_count_2", "9");
  SetColumn("room_recipe", "category", "unworded");
  Ui().OpenRoomRecipe();
  player.Expect("menuName", "unworded");
  player.Absent("Recipe1/recipeCheck");
  Make("Recipe1");
  Read(Text("249", "Cloth", 11));
}

TEST_F(RecipeTest, AMaterialNamedTwiceIsSentForEachPlace) {
  SetColumn("room_recipe", "room_item_id_2", "1102");
  SetColumn("room_recipe", "room_item_count_2", "1");
  ScriptedServer server;
  // The server answers with a failure, which is enough here: the test looks at the request, where
  // the two places must stay apart and in order, 2 and then 1, and not be added up.
  server.AnswerResult(1);
  main.GameServerURL = server.Address();
  HttpManager::Instance()->Initialize(3);
  HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
  Ui().OpenRoomRecipe();
  Make("Recipe1");
  Read(Text("request_2"));
  const auto sent = server.Last<UserTradeInteriorItemToInteriorItemRequest>();
  ASSERT_EQ(sent.UseInteriorItemList.size(), 2u);
  EXPECT_EQ(std::pair(sent.UseInteriorItemList[0].ItemId, sent.UseInteriorItemList[0].ItemCount),
            std::pair(1102, 2));
  EXPECT_EQ(std::pair(sent.UseInteriorItemList[1].ItemId, sent.UseInteriorItemList[1].ItemCount),
            std::pair(1102, 1));
}

TEST_F(RecipeTest, AMaterialLeadsToItsOwnRecipeWhichIsThenMade) {
  Ui().OpenRoomRecipe();
  player.Tap("Recipe3/ButtonCreate");
  player.Tap("materialItemSlot1");
  Read(Text("280"));
  player.Tap("materialItemSlot0");
  player.Tap("ButtonYes");
  player.Expect("TextResultItemName", "Plum cushion");
  player.Absent("materialItemSlot1");
  player.Tap("ButtonConfirm");

  player.Until("buttonClose");
  player.Absent("SystemUI_ResultItemCarpenter/Figure");
  player.Absent("randomCreateButton");
  // The cushion was made and Recipe3 was not: two cushions are there, the sofa count is still 1,
  // and 10 of the 5000 hearts are spent. Two are also what Recipe3 asks for, so its first slot is
  // now ticked.
  EXPECT_EQ(Stored(kCushion), 2);
  EXPECT_EQ(Stored(kSofa), 1);
  EXPECT_EQ(main.User.Heart, 4990);
  player.Expect("Recipe3/recipeSlot0/recipeCheck");

  player.Tap("textPanel/ButtonInstall");
  player.Until("RoomEditor/Controller");
  player.Absent("RoomRecipe");
  EXPECT_FALSE(Ui().isLockBackKey);
}

}  // namespace
}  // namespace plumtail
