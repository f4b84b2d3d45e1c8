/*
 * Offers tickets, draws the pictures of a trip and restores trips and waiting times. Tickets and
 * pictures are drawn by weight from tables written for each test, after conditions, owned items
 * and earlier offers have narrowed the choice. Unfinished tutorials override these draws, so tests
 * of the ordinary case finish them first. Pictures come back in a map keyed by arrival order.
 */
#include "core/player/generate_picture_list.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "support/core_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::Key;

class TripTest : public CoreTest {
 protected:
  // Pictures of the pool "pool", each written id,idx,unlock_item_id,item_id1,item_id2.
  void OfferPictures(const std::vector<std::string>& pictures) {
    FinishTutorials();
    std::string csv =
        "id,idx,unlock_item_id,item_id1,item_id2,"
        "picture_key,prob,condition_type,condition_id,condition_value\n";
    // Each picture has weight 3 and no condition. Its key ties it to the ticket row below, whose
    // weight is 5.
    for (const std::string& picture : pictures) csv += picture + ",key,3,-,-,0\n";
    ReplaceTable("picture", csv);
    ReplaceTable("ticket_pic", "id,ticket_pic_key,picture_key,prob\n1,pool,key,5\n");
  }

  static std::map<int32_t, Row> Draw(int32_t count) {
    return GeneratePictureList().GetPictureList(count, "pool");
  }
};

TEST_F(TripTest, TicketsAvoidTheLastOfferWhereTheyCan) {
  FinishTutorials();
  ReplaceTable("ticket",
               "id,ticket_group,prob,condition_type,condition_id,condition_value\n"
               "1,near,99,-,-,0\n2,near,1,-,-,0\n3,near,99,picture_count,-,5\n"
               "4,lone,0,-,-,0\n5,void,0,-,-,0\n6,void,0,-,-,0\n");
  // Ticket 1 was offered last time and ticket 3 needs five pictures, so ticket 2 is left despite
  // its small weight.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(MainSystem::GetSpecialTicketID({"1"}, "near"), "2");
  EXPECT_THAT(MainSystem::GetSpecialTicketID({"1", "2"}, "near"), testing::AnyOf("1", "2"));
  // A lone candidate is given even if it was offered before and has no weight. Two candidates
  // without weight give "0", as does an unknown group.
  EXPECT_EQ(MainSystem::GetSpecialTicketID({"4"}, "lone"), "4");
  EXPECT_EQ(MainSystem::GetSpecialTicketID({}, "void"), "0");
  EXPECT_EQ(MainSystem::GetSpecialTicketID({}, "unknown"), "0");

  SetSetting("ticket_list_change_cooltime", "2");
  SetSetting("ticket_list_type_count", "2");
  SetSetting("ticket_list_group_name1", "lone");
  SetSetting("ticket_list_group_name2", "near");
  main.TicketList.TicketID = {"1"};
  // The wait is two minutes and 20 seconds of it have passed, so the next change is due in 100
  // seconds.
  main.ResetTicketListData(20);
  main.LoadTicketListData();
  EXPECT_THAT(main.TicketList.TicketID, ElementsAre("4", "2"));
  EXPECT_EQ(main.TicketList.TicketChangeTime, Now().AddSeconds(100));

  // Until the film tutorial is complete, no ticket is offered.
  Tuto_Manager::Instance().isCompleteTutorialForFilm = false;
  EXPECT_EQ(MainSystem::GetSpecialTicketID({}, "lone"), "0");
}

TEST_F(TripTest, TheHomeWaitIsStoredAndAnUnreadableOneIsNot) {
  EXPECT_FALSE(main.LoadHomePictureWait());
  SetSetting("take_home_pic_time", "45");
  main.RefrashHomePictureWait();
  // Clearing the member proves that the load below reads the stored time.
  main.HomeWaitStartTime = {};
  EXPECT_TRUE(main.LoadHomePictureWait());
  MainSystem::SaveLocal_String("HomeWaitStartTime", "soon");
  EXPECT_FALSE(main.LoadHomePictureWait());
  // The failed load leaves the time from the earlier one in place.
  EXPECT_EQ(main.HomeWaitStartTime, Now().AddMinutes(45));
}

TEST(TravelingDataTest, IsRebuiltFromTheServersLists) {
  UserTour tour{.TourId = 7,
                .AcquiredPictureNowCount = 1,
                .AcquirePictureIdList = "11,12",
                .AcquirePictureTimeList = "2030-01-01 10:00:00,2030-01-01 11:00:00",
                .UseItemPictureInfo = {.UseItemPicture2 = "4,0"},
                .IsAdUse = true};
  const auto trip = ResultTravelingData::FromServer(tour);
  EXPECT_TRUE(trip.isCompleteNow);
  // One of the two pictures has been acquired, so the first is marked as taken and the second is
  // not.
  EXPECT_THAT(trip.TakePictureState, ElementsAre(true, false));
  EXPECT_THAT(trip.RemovePictureItems, ElementsAre("0,0", "4,0"));
  EXPECT_EQ(trip.TripPictureTime.at(1), DateTime(2030, 1, 1, 11));
  // Times and ids are matched by position, so lists of different lengths are refused.
  tour.AcquirePictureTimeList = "2030-01-01 10:00:00";
  EXPECT_THROW(ResultTravelingData::FromServer(tour), FormatError);
}

TEST_F(TripTest, TheTutorialsBringFixedPictures) {
  // The first tutorial places its picture at key 0 and the film tutorial at key 1, whatever the
  // pool holds.
  EXPECT_EQ(Draw(3).at(0)["save_id"], "1001011");
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = true;
  Tuto_Manager::Instance().isTutorialForFilmeIng = true;
  EXPECT_EQ(Draw(1).at(1)["id"], "2001_01_2");
}

TEST_F(TripTest, PicturesArriveByIdxAndTheDrawEndsWhenNoneIsLeft) {
  OfferPictures({"a_1,40,-,0,0", "b_1,7,-,0,0", "b_2,7,-,0,0", "c_1,12,-,0,0", "d_1,1,3,0,0"});
  // Four pictures are asked for and three arrive. The two b pictures share arrival 7, so one of
  // them is drawn, and d_1 needs item 3, which is not owned yet.
  EXPECT_THAT(Draw(4), ElementsAre(Key(7), Key(12), Key(40)));
  // The picture's weight times its ticket's weight: 3 * 5 = 15.
  EXPECT_EQ(Draw(4).at(40)["total_prob"], "15");
  EXPECT_TRUE(Draw(0).empty());
  main.ItemInven[3] = 1;
  EXPECT_EQ(Draw(4).size(), 4u);

  EXPECT_TRUE(GeneratePictureList().GetPictureList(2, "unknown").empty());
  EXPECT_EQ(GeneratePictureList().GetPictureList("unknown"), "");
}

TEST_F(TripTest, AnItemServesOnePictureOnly) {
  OfferPictures({"a_1,1,-,5,0", "b_1,2,-,0,5"});
  // Both pictures need item 5. Without it the trip's draw is empty, yet the call that asks for a
  // single picture still names one.
  EXPECT_TRUE(Draw(2).empty());
  EXPECT_THAT(GeneratePictureList().GetPictureList("pool"), testing::AnyOf("a1", "b1"));
  main.ItemInven[5] = 1;
  // One item is used up by the first picture drawn, which leaves none for the other.
  EXPECT_EQ(Draw(2).size(), 1u);
  main.ItemInven[5] = 2;
  // The item is reported in the slot where the picture asked for it, here the second.
  EXPECT_EQ(Draw(2).at(2)["remove_item_id2"], "5");
  Save::SaveBool(kDontUseItemsKey, true);
  // Two items are still owned, but the stored choice keeps them from being used.
  EXPECT_TRUE(Draw(2).empty());
}

}  // namespace
}  // namespace plumtail
