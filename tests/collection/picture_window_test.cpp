/*
 * Plays through the pictures that arrive on a trip or while the cat waits at home: when they show,
 * what they bring and what is left after a restart. LeaveOnTrip starts a trip with the given
 * pictures, Skip moves the clock until they are due, and closing the window takes them. The player
 * begins with four pictures, so a count of 5, 6 or 7 tells how many were taken since. The
 * interrupted picture needs two processes that share one data folder.
 */
#include "base/http.h"
#include "collection/picture/picture_composition.h"
#include "collection/trip_test.h"
#include "core/player/collection.h"
#include "core/player/room_item_inventory.h"
#include "drive/process.h"
#include "ui/prompts.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

using testing::Contains;
using testing::ElementsAre;

using PictureWindowTest = TripTest;

TEST_F(PictureWindowTest, PicturesWaitForAFreeScreenAndGetIdsOfTheirOwn) {
  LeaveOnTrip(player, {"9101013", "9102013", "9103013"});
  // The dialogue occupies the screen while all three pictures fall due, so they queue up behind
  // it.
  Ui().OpenDialogue("In the way");
  player.Skip(180);
  player.Wait(2);
  player.Absent("Picture");
  player.Tap("ButtonOk");

  player.Until(
      [&] {
        // Closing each picture as soon as it shows brings the posts so close together that two
        // fall into one second.
        if (player.Sees("ButtonComplete")) Ui().CloseWindowStep(true);
        return main.TravelingData.isEnd;
      },
      "the end of the trip");
  EXPECT_EQ(main.TotalContentsCount, 7);
  // An id begins with the date and time as yyyyMMddHHmmss, 14 characters; what follows tells posts
  // of the same second apart.
  const auto second = [&](int post) { return main.ContentListData.at(post).substr(0, 14); };
  // Guards the test itself: if each post had a second of its own, the count of 7 would say nothing
  // about clashing ids.
  EXPECT_TRUE(second(0) == second(1) || second(1) == second(2)) << "No two shared a second";
  EXPECT_EQ(main.User.PictureTotalCount, 7);
  player.Expect("transformMyCat");
  player.Absent("Picture");
}

TEST_F(PictureWindowTest, ARarePictureIsBookedAndItsFindsAreAnnounced) {
  // A chance of 100 makes the plank a certain find. The counts taken next are baselines, so the
  // starting stock does not matter.
  Db().DB_PictureBySaveID.Entry("1003022").Set("item_reward_prob", "100");
  const int planks = RoomItemInventory::GetInventoryItemCount(RoomItemType::ITEM, 1102);
  const int goodwill = main.GetCatEncount(1);
  LeaveOnTrip(player, {"1003022"}, "7,1");
  player.Skip(60);
  player.Tap("AutoDelSlot");
  Look("picture-rare");
  EXPECT_THAT(main.AutoDeleteContent.ContentList, ElementsAre(main.ContentListData.front()));
  // The slot is a toggle, and the second tap has to take the post off the list again.
  player.Tap("AutoDelSlot");
  EXPECT_THAT(main.AutoDeleteContent.ContentList, ElementsAre());
  // The collection and the goodwill are already booked while the picture is still open.
  EXPECT_THAT(main.PictureCollection, Contains("1003_02_2"));
  EXPECT_EQ(main.GetCatEncount(1), goodwill + 1);

  // The back key closes the picture like its button does. Only then do the souvenir and the pickup
  // follow, one after the other.
  player.Back();
  Look("picture-souvenir");
  player.Tap("ButtonOk");
  Look("picture-pickup");
  player.Expect("SystemUI_ResultItemToast");
  player.Absent("Picture");
  EXPECT_EQ(RoomItemInventory::GetInventoryItemCount(RoomItemType::ITEM, 1102), planks + 1);
}

TEST_F(PictureWindowTest, FriendshipAndPuzzlePicturesCannotBeMarkedForDeletion) {
  LeaveOnTrip(player, {"9101013", "9201014", "9001015"});
  player.Skip(180);
  // The kind is the last digit of the picture's id. The effects are numbered one lower, so kind 3
  // shows FX_Rare2.
  for (const int kind : {3, 4, 5}) {
    player.Until("ButtonComplete");
    player.Expect(Format("FX_Rare{0}", kind - 1));
    EXPECT_EQ(player.Sees("AutoDelSlot"), kind == 5);
    Look(Format("picture-kind{0}", kind));
    player.Tap("ButtonComplete");
  }
}

TEST_F(PictureWindowTest, AHomePictureComesInItsTimeUnlessTheFeedIsFull) {
  // 16 minutes are longer than the wait at home, so exactly one picture is due.
  player.Skip(16 * 60);
  ClosePicture();
  EXPECT_EQ(main.User.PictureTotalCount, 5);
  EXPECT_GE(main.HomeWaitStartTime, Now().AddMinutes(7));

  // Lowering the limit to the present number of posts makes the feed full. No picture comes, but
  // the wait starts anew all the same.
  main.User.SNSCount = main.TotalContentsCount;
  player.Skip(16 * 60);
  player.Wait(2);
  player.Absent("Picture");
  EXPECT_GE(main.HomeWaitStartTime, Now().AddMinutes(7));
}

TEST_F(PictureWindowTest, ALongFinishedTripEndsWithAHomePicture) {
  LeaveOnTrip(player, {"9101013"});
  // 40 minutes outlast both the trip and the wait at home. The trip's picture is number 5, the
  // home picture follows as number 6, and the cat appears only once that is closed too.
  player.Skip(40 * 60);
  player.Tap("ButtonComplete");
  player.Until("pictureNo", "No.6");
  EXPECT_TRUE(main.RewardPictureList->isHomePicture);
  player.Absent("transformMyCat");
  ClosePicture();
  player.Expect("transformMyCat");
}

// Only a home picture and the loop's own end start the wait anew, so the one that ran out while
// the cat was away is still there after a restart.
TEST_F(PictureWindowTest, ARestartAtTheLastPictureFindsTheHomeWaitAsItWas) {
  const DateTime due = main.HomeWaitStartTime;
  LeaveOnTrip(player, {"9101013"});
  // Both the trip's picture and the home wait have run out by now. Showing the trip's picture must
  // leave the wait's time untouched.
  player.Skip(16 * 60);
  player.Until("ButtonComplete");
  EXPECT_EQ(main.HomeWaitStartTime, due);
  // The fifth picture is already taken, so the next to come up is number 6, and only the overdue
  // home wait can bring it.
  RestartClient();
  player.GoHome();
  player.Until("pictureNo", "No.6");
  EXPECT_TRUE(main.RewardPictureList->isHomePicture);
}

// The film tutorial hands out its own trip's pictures, so the trip loop leaves them to it. The home
// wait goes on as at any other time: it ticks while the tutorial runs, and ends once the tutorial's
// trip has started, which starts no trip loop.
TEST_F(PictureWindowTest, OnlyTheHomeWaitActsDuringTheFilmTutorial) {
  tutorial.isTutorialForFilmeIng = true;
  player.Skip(16 * 60);
  ClosePicture();
  EXPECT_EQ(main.User.PictureTotalCount, 5);

  StartTripAlone(player, {"1002012", "2001012"});
  player.Skip(16 * 60);
  player.Wait(2);
  player.Absent("Picture");
  EXPECT_FALSE(main.TravelingData.isEnd);

  // The tutorial ends its trip itself. Nothing waits at home until the next trip comes back.
  main.TravelingData.isEnd = true;
  tutorial.isTutorialForFilmeIng = false;
  player.Skip(16 * 60);
  player.Wait(2);
  player.Absent("Picture");
  EXPECT_EQ(main.User.PictureTotalCount, 5);

  // A normal trip starts the wait at home again: its own picture and the home picture after it
  // raise the count from 5 to 7.
  LeaveOnTrip(player, {"9101013"});
  player.Skip(120);
  ClosePicture();
  player.Until("transformMyCat");
  player.Skip(16 * 60);
  ClosePicture();
  EXPECT_EQ(main.User.PictureTotalCount, 7);
}

TEST_F(PictureWindowTest, ComingBackOnANewDayLoadsThatDaysCounters) {
  // Any value but zero would do. A minute on, still within the same day, it has to survive; 24
  // hours are sure to cross into the next day.
  main.User.TripCompleteADCount = 3;
  player.Skip(60);
  player.Wait(1);
  EXPECT_EQ(main.User.TripCompleteADCount, 3);
  player.Skip(24 * 60 * 60);
  player.Wait(1);
  EXPECT_EQ(main.User.TripCompleteADCount, 0);
}

TEST_F(PictureWindowTest, AnUnknownPictureIsPassedOver) {
  LeaveOnTrip(player, {"404", "9101013"});
  player.Skip(120);
  // Both pictures are due, but the unknown one uses up no number, so the known one is still the
  // fifth.
  player.Until("pictureNo", "No.5");
  ClosePicture();
  player.Until("transformMyCat");

  // Without a pool there is no home picture to pick. The wait must still move into the future, or
  // the failed attempt would stay due.
  Db().DB_SettingID.Entry("take_home_pic_key") = "no such pool";
  player.Skip(16 * 60);
  player.Wait(2);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
  EXPECT_GT(main.HomeWaitStartTime, Now());
  EXPECT_EQ(main.TotalContentsCount, 5);
}

TEST_F(PictureWindowTest, ATripPictureIsNotRebuiltFromAnotherPicturesPost) {
  // Number 5, which the trip's picture is about to get, already points to an older post. Going by
  // the number alone would show that post again instead of making a new one.
  main.ContentIDListByIdx[5] = main.ContentListData.front();
  LeaveOnTrip(player, {"9101013"});
  player.Skip(60);
  ClosePicture();
  EXPECT_EQ(main.TotalContentsCount, 5);
  EXPECT_EQ(main.ContentListDataInfo.at(main.ContentListData.front()).PictureID, "9101_01_3");
}

TEST_F(PictureWindowTest, ARefusedPostRestartsTheGame) {
  AnswerEverythingWith(1);
  // Makes a home picture due at once, and its post is the one request that is refused. Nothing may
  // be sent a second time, and the picture must not be counted.
  main.HomeWaitStartTime = Now();
  player.Until([] { return Stage::Get().SceneName() == "Update"; }, "the restart", 3);
  EXPECT_EQ(server->Posts().size(), 1);
  EXPECT_EQ(main.User.PictureTotalCount, 4);
}

// The game dies once the server holds the fifth picture's post, before the picture is acquired.
class InterruptedPicture : public testing::TestWithParam<bool> {
 protected:
  bool IsAtHome() const { return GetParam(); }

  Options OptionsWithSeed(uint64_t seed) const {
    return {.data_folder = folder_ / "data", .language = "English", .seed = seed};
  }

  // Runs in the process that dies. The hook acts on the first frame that shows the picture, before
  // the game can read the server's answer.
  void PlayUntilPosted() {
    Player player(OptionsWithSeed(1));
    player.StartAtHome("settled");
    player.Wait(1);
    if (!IsAtHome()) LeaveOnTrip(player, {"3001011"});
    player.after_frame = [&] {
      if (!player.Sees("Picture")) return;
      // The post is on the wire, and the next frame would take its answer.
      HttpTransfer::WaitForAll(player.patience);
      // The file is the only thing that tells the surviving process how the picture looked.
      WriteFile(folder_ / "shown", Describe(ShownLayers()));
      DieSuddenly();
    };
    player.Skip(16 * 60);
    player.Wait(2);
  }

  static PictureLayers ShownLayers() {
    return FindInScene("Picture")->Find<LayeredPicture>("LayerGroups")->Layers;
  }

  // Puts one layer on each line with its name, place and mirroring, so that pictures from two
  // processes can be compared as text.
  static std::string Describe(const PictureLayers& layers) {
    std::string text;
    for (const PictureLayer& layer : layers) {
      text +=
          fmt::format("{} {} {} {}\n", layer.name, layer.position.x, layer.position.y, layer.flip);
    }
    return text;
  }

  TemporaryFolder folder_;
};

TEST_P(InterruptedPicture, IsTakenOnceWithTheSameCats) {
  RunInNewProcess([&] {
    PlayUntilPosted();
    return 0;
  });
  // If no picture came up in the other process, the file is missing and value() throws here.
  const std::string shown = ReadFile(folder_ / "shown").value();

  // The other seed would draw other cats, so equal layers prove that they come from the post. The
  // clock starts at 17 minutes, later than the 16 skipped before the game died.
  Player player(OptionsWithSeed(2), Player::FirstMoment().AddMinutes(17));
  MainSystem& main = MainSystem::Instance();
  player.Start();
  player.GoHome();
  // Five posts but four pictures is the state in between: the server has the post, and the picture
  // is not acquired yet.
  ASSERT_EQ(main.TotalContentsCount, 5);
  ASSERT_EQ(main.User.PictureTotalCount, 4);
  const SNSContentInfo post = main.ContentListDataInfo.at(main.ContentListData.front());
  const PictureCats cats = PictureCats::In(LayersOfPost(post.LayerInfo));
  // Works out the expected goodwill from a copy taken before the picture is acquired. Points that
  // are booked twice or not at all would show as a difference.
  Cats goodwill = main.CatsData;
  for (const CatGoodWill& cat : cats.CatGoodWillList) {
    goodwill.EnCount[std::to_string(cat.CatId)] += cat.Point;
  }

  player.Tap("AutoDelSlot");
  EXPECT_EQ(Describe(ShownLayers()), shown);
  player.TapWhile("Picture", "ButtonComplete|ButtonOk");
  player.Until("transformMyCat");
  EXPECT_THAT(main.AutoDeleteContent.ContentList, ElementsAre(post.PostID));

  // What the server has booked.
  main.ClearAccountState();
  main.LoadScene("Update");
  player.GoHome();
  player.Wait(2);
  player.Absent("Picture");
  EXPECT_EQ(main.TotalContentsCount, 5);
  EXPECT_EQ(main.User.PictureTotalCount, 5);
  EXPECT_EQ(main.CatsData.EnCount, goodwill.EnCount);
  // Without this an empty list would let the loop below pass with nothing checked.
  ASSERT_FALSE(cats.CatCollectionIds.empty());
  for (const int32_t variant : cats.CatCollectionIds) {
    EXPECT_THAT(main.CatCollection, Contains(CatCollectionEntry(post.PictureID, variant)));
  }
}

INSTANTIATE_TEST_SUITE_P(Killed, InterruptedPicture, testing::Bool(),
                         [](const auto& test) { return test.param ? "AtHome" : "OnATrip"; });

}  // namespace
}  // namespace plumtail
