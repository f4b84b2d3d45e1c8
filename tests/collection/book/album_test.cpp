/*
 * Checks how table rows become picture layers, and how the album, its detail windows and the
 * posting of a collected picture behave. The thumbnail test supplies its own tables; the others
 * put the player's state into main, open a window through Ui() and then tap and read its nodes by
 * name through player. Where a server answer matters, Scripted() or AnswerLate arranges it before
 * the step that sends the request.
 */
#include "collection/picture/picture_composition.h"
#include "core/data/tables.h"
#include "core/player/collection.h"
#include "core/time_sys.h"
#include "engine/os/desktop.h"
#include "schema/messages.h"
#include "social/feed/sns_manager.h"
#include "support/collecting_test.h"
#include "support/core_test.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

using Enums::CollectionType;
using testing::ElementsAre;
using testing::Field;

using ThumbnailTest = CoreTest;

// Of the seven layout rows three survive: row 2 through key a, row 6 through key b, and row 7,
// whose key is itself the sprite's name. Rows 1 and 4 have keys that pic_bg lacks, row 3 comes in
// only 99 of 100 takes, and row 5 leaves a choice between two keys. Key a has two backgrounds, and
// the first is taken although its prob is 0.
TEST_F(ThumbnailTest, ShowsOnlyWhatEveryTakeHasAtTheMiddleOfItsRanges) {
  ReplaceTable("pic_layout",
               "id,pic_id,type_layer,key_layer,per_layer\n"
               "1,p,cat,window_plum,100\n2,p,npc,a,100\n3,p,pic,a,99\n4,p,pic,missing,100\n"
               "5,p,pic,\"a, b\",100\n6,p,pic,b,100\n7,p,sprite,place_window,100\n");
  ReplaceTable("pic_bg",
               "id,layer_key,prob,sprite_name,scale_width,flip,x,y\n"
               "1,a,0,cat_plum_sit,200,flip,2~5,2~3\n2,a,10,cat_plum_back,0,-,0,0\n"
               "3,b,10,cat_plum_eat,0,-,10,1~2\n");
  const PictureLayers layers = Thumbnail("p");
  ASSERT_THAT(layers, ElementsAre(Field(&PictureLayer::name, "cat_plum_sit"),
                                  Field(&PictureLayer::name, "cat_plum_eat"),
                                  Field(&PictureLayer::name, "place_window")));
  EXPECT_EQ(layers[0].size, Vec2(200));
  EXPECT_EQ(layers[0].position, Vec2(256, -258));
  // The row of key a says flip, but the thumbnail leaves the layer unmirrored.
  EXPECT_FALSE(layers[0].flip);
  EXPECT_EQ(layers[1].position, Vec2(200, -208));
  EXPECT_EQ(layers[2].position, Vec2(0));
}

using AlbumTest = CollectingTest;

// The scripted refusal hits the reload that the album asks for on opening. The slots then have to
// be filled from what main already holds.
TEST_F(AlbumTest, SlotsShowTheMarksOfWhatIsCollectedEvenWhenTheReloadIsRefused) {
  // Four collected pictures give 4/28. One of them ends in _2 and counts as rare. Both variants of
  // 1000_00_1 have been seen, which makes it the single master.
  main.PictureCollection = {"1000_00_1", "1002_01_2", "2001_01_1", "9001_01_5"};
  main.CatCollection = {"1000_00_1:101101", "1000_00_1:101102"};
  Scripted().AnswerResult(1);
  Ui().OpenCollectionPicture();
  player.Until("1000_00_1/ImageMaster");
  player.Absent("loadingPanel");
  player.Expect("textOpenCount", "4/28");
  player.Expect("textOpenRareCount", "1/18");
  player.Expect("textMasterCount", "1");
  player.Expect("1001_01_1/ImageLock");
  player.Absent("1001_01_1/ImageGrid");
  // Only 1002_01_2 is collected, yet the mark is expected on the slot named 1002_01_1, so one slot
  // stands for both pictures of the group.
  player.Expect("1002_01_1/ImageRare");
  player.Absent("1002_01_1/ImageMaster");
  player.Absent("2001_01_1/ImageRare");
  // A page holds 24 slots, so 28 pictures spill over onto a second page, where the event picture
  // sits.
  EXPECT_EQ(Named("1000_00_1")->Parent()->Children().size(), 24);

  player.Tap("ButtonNextPage");
  player.Expect("pageNumber", "2/2");
  player.Expect("9001_01_5/ImageEvent");
  player.Absent("1000_00_1");
}

// With two pages a share of 0.9 stands for 1.9 on a scale from 1 to 2, which still counts as page
// 1. Rounding to the nearest number would already have turned the page.
TEST_F(AlbumTest, TheSliderReachesTheNextPageOnlyWhereItsNumberBegins) {
  Ui().OpenCollectionPicture();
  player.Until("1000_00_1");
  const Rect track = Named("Pager")->Find("Fill")->Parent()->WorldBounds();
  const auto at = [&](float share) {
    return Vec2(glm::mix(track.min.x, track.max.x, share), track.Center().y);
  };
  player.Drag(at(0.1f), at(0.9f));
  player.Expect("pageNumber", "1/2");
  player.Expect("1000_00_1");
  player.Drag(at(0.1f), at(1));
  player.Expect("pageNumber", "2/2");
}

// The group is collected at first, so its variants show by what was seen: one icon, one lock.
// MasterIcon stays away because a variant is still unseen.
TEST_F(AlbumTest, TheDetailShowsTheSeenVariantsOfACollectedGroupOnly) {
  const Rows variants = CatLayers("1000_00_1").front();
  const std::string seen = "CatList/" + variants[0]["id"], unseen = "CatList/" + variants[1]["id"];
  main.CatCollection = {CatCollectionEntry("1000_00_1", CatCollectionId(variants[0]))};
  Ui().OpenCollectionPictureDetail("1000", {});
  player.Expect(seen + "/ItemIcon");
  player.Expect(unseen + "/ImageLock");
  player.Absent(unseen + "/ItemIcon");
  player.Absent("MasterIcon");
  player.Absent("PartnerLogo");
  EXPECT_EQ(Named(seen + "/ItemIcon")->Size(), Vec2(190));
  EXPECT_FALSE(
      Named("CollectionPictureDetail")->Find<LayeredPicture>("ImageLayers")->Layers.empty());
  player.Tap("ButtonClose");

  // The seen variant stays in CatCollection. That it is locked now can only come from the picture
  // itself no longer being collected.
  main.PictureCollection.clear();
  Ui().OpenCollectionPictureDetail("1000", {});
  player.Expect(seen + "/ImageLock");
  player.Absent("ButtonFullScreen");
  Shot("album-group-locked");
  player.Tap("ButtonClose");

  Ui().OpenCollectionPictureDetail("9201", {});
  player.Expect("CollectionPictureDetail/emptyPanel");
}

TEST_F(AlbumTest, ThePartnersLogoOpensItsLinkIfItHasOne) {
  Ui().OpenCollectionPictureDetail("9001", {});
  player.Tap("PartnerLogo");
  EXPECT_TRUE(Desktop::Get().started.empty());

  // The edit goes straight into the loaded table, and the detail is opened again so that it is
  // built from the new value.
  Tables().GetDataForEdit("pic_info", "link_android").front()->Value = "https://example.org/day";
  Ui().OpenCollectionPictureDetail("9001", {});
  player.Tap("PartnerLogo");
  // An entry of started is itself a container of strings. ElementsAre demands exactly one start,
  // while Contains leaves open what else was passed along with the link.
  EXPECT_THAT(Desktop::Get().started, ElementsAre(testing::Contains("https://example.org/day")));
}

TEST_F(AlbumTest, TheFullScreenViewWearsItsKindsBadgeAndClosesOnlyItself) {
  Ui().OpenCollectionPictureDetail("1000", {});
  Ui().OpenFullScreenPicture(Thumbnail("9101_01_3"), "3");
  player.Wait(0.4);
  player.Expect("FriendshipIcons");
  player.Absent("RareIcons");
  Shot("album-full-screen-friendship");
  // The point is taken while the button can be reached. The second tap lands on the same spot
  // while the view is closing, and it must neither close the detail underneath nor play the sound
  // again.
  const Vec2 close = player.Reach("ButtonClose");
  player.Tap(close);
  player.Tap(close);
  player.Wait(0.5);
  player.Absent("FullScreenPicture");
  player.Expect("CollectionPictureDetail");
  EXPECT_EQ(std::ranges::count(sounds, "cancel"), 1);
}

TEST_F(AlbumTest, ChoosingACatReturnsToTheFirstPage) {
  Rows& pictures = Db().DB_ExtentPictureCollectionByIndex;
  // One row more than the 24 slots of a page makes the second page from which the cat is chosen.
  pictures.resize(25, Row(pictures.front()));
  Ui().OpenCollectionPictureExtention();
  player.Until("pageNumber", "1/2");
  player.Tap("ButtonNextPage");
  player.Tap("ListCateButtons/4");
  // The chosen cat's pictures fit on one page, so keeping page 2 would leave the list on a page
  // that no longer exists.
  player.Expect("pageNumber", "1/1");
  player.Expect("9102_01_3");
  player.Absent("9101_01_3");

  player.Tap("9102_01_3");
  player.Expect("notGetPanel");
  player.Absent("ButtonReUpload");
  Shot("friendship-picture-locked");
}

// Collects the picture before each test, because the button for posting is missing on one that was
// never collected.
class PostAgainTest : public CollectingTest {
 protected:
  PostAgainTest() { main.GetCollectionPicture(CollectionType::Picture, kPicture); }

  void PostAgain() {
    player.Tap("ButtonReUpload");
    player.Tap("ButtonYes");
  }
  // The newest post comes first in the list. at() throws if its details were not stored along with
  // its id.
  const SNSContentInfo& Newest() { return main.ContentListDataInfo.at(main.ContentListData[0]); }

  static constexpr char kPicture[] = "9101_01_3";
};

TEST_F(PostAgainTest, ThePostHasAFreeIdRepliesAndLayersNamedAfterTheirSprites) {
  PictureLayers layers = Thumbnail(kPicture);
  // The suffix makes the layer's name differ from its sprite. The post has to carry the bare
  // cat_plum_happy.
  layers[1].name += ":1:101101";
  player.Tap("Button_SNS");
  Ui().OpenCollectionPictureExtentionDetail(kPicture, layers);
  player.Tap("ButtonReUpload");
  for (int second = 0; second < 5; ++second) {
    // operator[] creates an empty entry, which is enough to occupy an id. Ids are times down to
    // the millisecond, so this second and the next four are blocked at the same millisecond, as
    // the confirming tap may fall into a later one. The first free id is then one millisecond on.
    main.ContentListDataInfo[Now().AddSeconds(second).ToString("yyyyMMddHHmmssfff")];
  }
  player.Tap("ButtonYes");
  Dismiss("@208");

  EXPECT_EQ(DateTime::ParseExact(Newest().PostID, "yyyyMMddHHmmssfff").Millisecond(),
            Now().AddMilliseconds(1).Millisecond());
  EXPECT_EQ(Newest().PictureID, kPicture);
  EXPECT_EQ(Newest().LayerInfo.at(1).SpriteName, "cat_plum_happy");
  EXPECT_FALSE(Newest().ReplyList.replyList.empty());
  EXPECT_TRUE(FindInScene<SNS_Manager>()->FindTile(Newest().PostID));
  player.Expect("UserCashCount", "498");
}

TEST_F(PostAgainTest, NothingIsPostedWithoutStarsOrWhenRefused) {
  Scripted().AnswerResult(1);
  Ui().OpenCollectionPictureExtentionDetail(kPicture, {});
  // A post costs 2 stars, so 1 is just too few, and the question about it has to come before
  // anything is sent.
  main.User.Cash = 1;
  PostAgain();
  player.Until("TextDialogue", "@13");
  player.Tap("ButtonNo");
  EXPECT_TRUE(Scripted().Posts().empty());

  // Exactly the price lets the request go out. The refusal must then take no stars and add no
  // post, and the window stays usable.
  main.User.Cash = 2;
  PostAgain();
  Dismiss("@request_2");
  EXPECT_EQ(main.User.Cash, 2);
  EXPECT_NE(Newest().PictureID, kPicture);
  player.Reach("ButtonReUpload");
}

// Closing the window must not drop the handling of the answer: the post and the 2 stars, 500 down
// to 498, are still booked.
TEST_F(PostAgainTest, AnAnswerThatOutlivesTheWindowStillCounts) {
  AnswerLate<ResponseOf<UserPostRegistRequestV2>>();
  Ui().OpenCollectionPictureExtentionDetail(kPicture, {});
  PostAgain();
  CloseBeforeTheAnswer();
  Dismiss("@208");
  EXPECT_EQ(Newest().PictureID, kPicture);
  player.Expect("UserCashCount", "498");
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

}  // namespace
}  // namespace plumtail
