/*
 * Checks the rules behind a trip without a screen: when its pictures come, which film they use up,
 * how a picture is composed, what the cat brings back and which replies follow. Where chance or
 * game data would decide the outcome, a test puts in a small table of its own, so that the
 * expected numbers can be worked out by hand. The fixture finishes the tutorials first, because an
 * open one changes some of these rules; two tests reopen one to see that.
 */
#include "collection/trip/trip_rules.h"

#include "collection/picture/picture_composition.h"
#include "collection/picture/picture_rewards.h"
#include "core/player/room_item_inventory.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;

class TripRulesTest : public CoreTest {
 protected:
  TripRulesTest() { FinishTutorials(); }

  // Gives short, middle and long tickets the same bonus, so the ticket's length plays no part, and
  // asks for a score of 0, which an empty room reaches. The table must be in place before
  // SetScoreTicket reads it.
  static void SetComfortBonus(int seconds) {
    ReplaceTable("room_score", Format("id,score,ticket_short,ticket_middle,ticket_long\n"
                                      "1,0,{0},{0},{0}\n",
                                      seconds));
    RoomItemInventory::SetScoreTicket();
  }
};

TEST_F(TripRulesTest, PicturesFollowEachOtherAndShareTheComfortBonus) {
  Row ticket = *FindTicket("1");
  ticket.Set("time_min", "5");
  // Each picture takes 300 seconds, and the two share the bonus in whole seconds: 7 / 2 takes 3
  // off each, giving 297. A bonus of 600 would leave nothing, yet each leg keeps 10 seconds.
  for (const auto& [bonus, leg] : {std::pair{0, 300}, {7, 297}, {600, 10}}) {
    SetComfortBonus(bonus);
    const TripPlan plan = PlanTrip(ticket, 2).value();
    EXPECT_THAT(plan.trip.TripPictureTime,
                ElementsAre(Now().AddSeconds(leg), Now().AddSeconds(2 * leg)));
    EXPECT_EQ(plan.trip.TripFinishTime, plan.trip.TripPictureTime.back());
    // The plan reports the bonus in full, even where the ten-second legs save less: 580 of the 600
    // seconds.
    EXPECT_EQ(plan.sortenTimeByComfort, bonus);
  }
}

TEST_F(TripRulesTest, TheVideoFilmIsUsedFirstAndTheCheapOneLast) {
  const auto left = [](UserTourBag bag, int pictures) {
    UseFilmItem(bag, pictures);
    return Format("{0}{1}{2}", int{bag.Film1}, int{bag.Film2}, int{bag.Film3});
  };
  const UserTourBag full{.Film1 = true, .Film2 = true, .Film3 = true};
  // The first picture needs no film. Each further one uses up a film, in the order Film1, Film3,
  // Film2; the digits show what is left.
  EXPECT_EQ(left(full, 1), "111");
  EXPECT_EQ(left(full, 2), "011");
  EXPECT_EQ(left(full, 3), "010");
  EXPECT_EQ(left(full, 4), "000");
  EXPECT_EQ(left({.Film2 = true, .Film3 = true}, 2), "010");
  EXPECT_EQ(left({.Film1 = true, .Film2 = true}, 3), "000");
}

TEST_F(TripRulesTest, LayersArePlacedFromTheLowerRightAndEmptyOnesLeftOut) {
  // Four of the seven rows make a layer. Row 2 has the type none, row 3 a chance of 0 and row 4 a
  // key without rows; row 5 names its key twice but gives a single layer.
  ReplaceTable("pic_layout",
               "id,pic_id,type_layer,key_layer,per_layer\n"
               "1,p,cat,left,100\n2,p,none,left,100\n3,p,cat,left,0\n4,p,npc,missing,100\n"
               "5,p,cat,\"left, left\",100\n6,p,pic,wide,100\n7,p,sprite,place_window,100\n");
  ReplaceTable("pic_cat",
               "id,layer_key,prob,sprite_name,cat_id,cid,scale_width,flip,x,y\n"
               "1,left,1,cat_plum_sit,12,0,200,flip,10,30\n");
  ReplaceTable("pic_bg",
               "id,layer_key,prob,sprite_name,scale_width,flip,x,y\n"
               "1,wide,1,cat_plum_sit,1000,-,9999,9999\n");

  const PictureLayers layers = GeneratePicture("p");
  ASSERT_EQ(layers.size(), 4);
  EXPECT_EQ(layers[0].name, "cat_plum_sit:12:112100");
  EXPECT_EQ(layers[0].size, Vec2(200));
  // Positions count from the centre of a picture 720 wide: 360 - 10 - 100 = 250 across, and -360 +
  // 30 + 100 = -230 up.
  EXPECT_EQ(layers[0].position, Vec2(250, -230));
  EXPECT_TRUE(layers[0].flip);
  // 9999 asks for a random place. Within 140 of the centre a layer 1000 wide still covers the
  // whole picture, as 500 - 360 = 140.
  EXPECT_THAT(layers[2].position.x, AllOf(Ge(-140), Le(140)));
  EXPECT_THAT(layers[2].position.y, AllOf(Ge(-140), Le(140)));
  EXPECT_EQ(layers[3].name, "place_window");

  const PictureCats cats = PictureCats::In(LayersOfPost(LayersForPost(layers)));
  // Both cat layers count towards the goodwill of cat 12, while its collection id is listed once.
  EXPECT_THAT(cats.CatGoodWillList, ElementsAre(FieldsAre(12, 2)));
  EXPECT_THAT(cats.CatCollectionIds, ElementsAre(112100));
}

TEST_F(TripRulesTest, ASouvenirNeedsItsPriceInThePurseAndFurnitureNeedsTheRoom) {
  ReplaceTable("item_reward", "id,item_reward_key,item_id,prob\n1,river,3,1\n");
  Row picture = Db().DB_PictureByID["1003_02_2"];
  // A sure reward from a table with one item takes chance out of the draw.
  picture.Set("item_reward_prob", "100");
  const int price = Db().DB_ItemByID[3].Int("price");

  main.TripPackage.Heart = price;
  TripFinds finds = TripFinds::Draw(picture);
  EXPECT_EQ(finds.Bought(), (UserItem{3, 1}));
  EXPECT_EQ(finds.Expense(), price);
  EXPECT_EQ(finds.PickupItem, (UserItem{1102, 1}));

  // One heart short: the draw still reports the wish to buy, but nothing is bought or spent.
  main.TripPackage.Heart = price - 1;
  Tuto_Manager::Instance().isCompleteTutorialForMyRoom = false;
  finds = TripFinds::Draw(picture);
  EXPECT_TRUE(finds.BuyItem);
  EXPECT_EQ(finds.Bought(), UserItem{});
  EXPECT_EQ(finds.Expense(), 0);
  EXPECT_EQ(finds.PickupItem, UserItem{});

  // Without rows there is not even a wish, which sets this apart from a purse that is too small.
  picture.Set("item_reward_key", "no such rows");
  EXPECT_FALSE(TripFinds::Draw(picture).BuyItem);
}

TEST_F(TripRulesTest, AReplyNeedsItsConditionAndTheReplyThatItAnswers) {
  // Reply 2 fails its condition and takes reply 3, which answers it, along. Reply 4 answers reply
  // 1 and stays.
  ReplaceTable("reply",
               "s_id,picture_id,prior_reply_id,condition_type,condition_id,condition_value,text\n"
               "1,1001_01_1,-,-,-,0,a\n2,1001_01_1,-,cat,6,99,b\n"
               "3,1001_01_1,2,-,-,0,c\n4,1001_01_1,1,-,-,0,d\n");
  UseLanguage("Korean");
  const Row picture = Db().DB_PictureByID["1001_01_1"];
  EXPECT_THAT(RepliesTo(picture), FieldsAre(true, ElementsAre(1, 4)));
  EXPECT_FALSE(RepliesTo(Db().DB_PictureByID["1000_00_1"]).isNew);

  Tuto_Manager::Instance().isCompleteTutorialForNewGame = false;
  // During the first tutorial a fixed list takes the place of the table.
  EXPECT_THAT(RepliesTo(picture).replyList,
              testing::ElementsAreArray(Tuto_Manager::ReplyIDForTutorial1));
}

}  // namespace
}  // namespace plumtail
