/*
 * Plays the room editor through taps and drags and then compares three things: the nodes on
 * screen, the room map kept by RoomItemInventory and the requests that reached the scripted
 * server. A typical test furnishes the map before the editor opens, taps a picture to take the
 * piece in hand, and ends with okButton, ButtonCancel, ButtonPutAway or ViewButton. A piece in
 * hand moves on screen only; the map and the server learn of it through okButton or ButtonPutAway,
 * which is why several tests finish by expecting no posts.
 */
#include "core/player/tuto_manager.h"
#include "engine/widgets/scroll_view.h"
#include "home/room/editor/controller.h"
#include "home/room/item_grid.h"
#include "room_test.h"
#include "schema/messages.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

class RoomEditorTest : public RoomTest {
 protected:
  static constexpr char kSofaPicture[] = "RoomEditor/room_sofa/Sprite";
  static constexpr char kFire[] = "RoomEditor/room_fireplace/Skeleton";

  // The entries follow the order of GridCollider's children. For the sofa the first is the tile it
  // stands on and the second is the tile its other half reaches.
  static std::vector<bool> GreenCells(const Item& item) {
    std::vector<bool> green;
    for (const Ref<Node>& cell : item.Find("GridCollider")->Children()) {
      green.push_back(cell->Require<ItemGridCell>()->CanInstall());
    }
    return green;
  }
  static float ScrollX() { return Editor().Find<ScrollView>("Scroll")->Position().x; }
};

TEST_F(RoomEditorTest, BothKindsOfPieceFollowADragAtEveryZoom) {
  Furnish(kSofa, 3, 3);
  Furnish(kFireplace, 3, 2);
  OpenForEditing();
  // One step out comes first, so that the four steps in cover the whole range and end at scale 2.
  player.Tap("RoomEditor/ButtonZoomOut");
  for (int level = 0; level < 4; ++level) {
    for (const auto& [picture, y] : {std::pair{kSofaPicture, 3}, {kFire, 2}}) {
      SCOPED_TRACE(testing::Message() << picture << " at level " << level);
      const Item& piece = *TileAt(3, y).Item;
      player.Tap(picture);
      // The way is measured anew at each level, because the world distance between two tiles
      // changes with the zoom. The piece's own position does not, so it can be compared with the
      // tile's Vector at every level.
      DragBy(picture, Over(5, y + 2) - Over(3, y));
      EXPECT_EQ(piece.Owner().Position(), TileAt(5, y + 2).Vector);
      // Cancelling puts the piece back on its tile, which gives the next level the same start and
      // leaves nothing to post.
      player.Tap("ButtonCancel");
      EXPECT_EQ(piece.Owner().Position(), TileAt(3, y).Vector);
    }
    player.Tap("RoomEditor/ButtonZoomIn");
  }
  EXPECT_EQ(Editor().Find("Content")->scale, Vec2(2));
  EXPECT_TRUE(server.Posts().empty());
}

TEST_F(RoomEditorTest, TheFootprintAndTheOkButtonShowWhereAPieceFits) {
  Furnish(kSofa, 3, 3);
  Furnish(kLamp, 3, 5);
  OpenForEditing();
  const Item& sofa = *TileAt(3, 3).Item;
  player.Tap(kSofaPicture);
  EXPECT_THAT(GreenCells(sofa), ElementsAre(true, true));

  // An unflipped sofa reaches from its tile towards smaller x. On (4, 5) it also needs (3, 5),
  // where the lamp stands, so only its first cell is green.
  DragBy(kSofaPicture, Over(4, 5) - Over(3, 3));
  EXPECT_THAT(GreenCells(sofa), ElementsAre(true, false));
  player.Absent("okButton");
  // Flipped, it reaches towards smaller y instead and needs (4, 5) and (4, 4), which are both
  // free.
  player.Tap("ButtonFlip");
  EXPECT_THAT(GreenCells(sofa), ElementsAre(true, true));
  player.Expect("okButton");

  // Dropped beyond the far corner, it snaps to the corner and sticks out of the room.
  DragBy(kSofaPicture, {-72, 480});
  // The sofa is still flipped, so its second half would lie on (0, -1), outside the grid.
  EXPECT_EQ(sofa.Owner().Position(), TileAt(0, 0).Vector);
  EXPECT_THAT(GreenCells(sofa), ElementsAre(true, false));

  // With no tile anywhere near, it keeps the last one.
  sofa.Owner().SetPosition({0, -20000});
  // The position was set by hand and not by a drag, so the end of the drag has to be called
  // directly.
  Editor().Find<Controller>("Controller")->EndDrag();
  EXPECT_EQ(sofa.Owner().Position(), TileAt(0, 0).Vector);

  player.Tap("RoomEditor/room_lamp/Sprite");
  player.Expect("textComfortable", "+14");
  // The sofa's move and flip were never confirmed, so leaving the editing mode must show it as the
  // map still has it.
  player.Tap("ViewButton");
  player.Absent("Controller");
  EXPECT_FALSE(sofa.Flipped());
  EXPECT_EQ(sofa.Owner().Position(), TileAt(3, 3).Vector);
}

TEST_F(RoomEditorTest, TheButtonsWaitWhileAPieceMovesAndFollowItOnceItRests) {
  Furnish(kSofa, 3, 3);
  OpenForEditing();
  player.Tap(kSofaPicture);
  Controller& controller = *Editor().Find<Controller>("Controller");
  Node& sofa = TileAt(3, 3).Item->Owner();
  const Vec2 resting = controller.Owner().WorldPosition();
  // The drag is started by call to hold it open across a frame, which a complete drag by the
  // player would not allow.
  controller.BeginDrag(sofa.WorldPosition());
  sofa.SetPosition(TileAt(6, 6).Vector);
  player.Step();
  EXPECT_EQ(controller.Owner().WorldPosition(), resting);
  controller.EndDrag();
  player.Step();
  EXPECT_NE(controller.Owner().WorldPosition(), resting);
}

TEST_F(RoomEditorTest, OnlyARealChangeIsSentAndARefusedOneStaysInHand) {
  Furnish(kSofa, 3, 3);
  OpenForEditing();
  player.Tap(kSofaPicture);
  // Nothing was moved or flipped, so okButton just lets go of the piece without a request.
  player.Tap("okButton");
  player.Absent("Controller");
  EXPECT_TRUE(server.Posts().empty());

  server.AnswerResult(1);
  player.Tap(kSofaPicture);
  player.Tap("ButtonFlip");
  // The refusal must leave the map unflipped and the piece in hand. The second okButton below is
  // therefore pressed without selecting or flipping the sofa again.
  TapAndAwaitAnswer("okButton");
  player.Expect("TextDialogue", "@request_2");
  player.Tap("ButtonOk");
  EXPECT_FALSE(RoomItemInventory::OnMap().at(0).Flipped);

  server.AnswerResult(0);
  TapAndAwaitAnswer("okButton");
  const auto sent = server.Last<UserInteriorFurnitureRoomMoveRequest>();
  // The index is y * 7 + x, so (3, 3) is 24. A flip alone keeps the index and changes only
  // IsReverse.
  EXPECT_EQ(std::tuple(sent.BeforeRoomIndex, sent.AfterRoomIndex, sent.IsReverse),
            std::tuple(24, 24, true));
  // The flip moves the second half from (2, 3) to (3, 2), and the tiles must be updated to match.
  EXPECT_TRUE(TileAt(3, 2).Item);
  EXPECT_FALSE(TileAt(2, 3).Item);
}

TEST_F(RoomEditorTest, NothingAnswersWhileAPieceIsBeingPutAway) {
  Furnish(kFireplace, 3, 3);
  const int stored = Stored(kFireplace);
  OpenForEditing();
  const Ref<Item> piece = TileAt(3, 3).Item;
  player.Tap(kFire);
  // Both points are looked up while the nodes can still be reached. The input below goes to bare
  // points, whatever covers them by then.
  const Vec2 button = player.Reach("ButtonPutAway");
  const Vec2 fire = player.Reach(kFire);

  ScriptedServer::Reply late = server.ReplyWith(UserInteriorInstallFurnitureRoomResponse());
  // The answer is held back until Release(), which keeps the request pending during all the input
  // that follows.
  late.held = true;
  server.Script({late});
  player.patience = {};
  player.Tap(button);
  player.Tap(button);
  player.Drag(fire, fire + Vec2(0, -144));
  player.Back();
  EXPECT_EQ(piece->Owner().Position(), TileAt(3, 3).Vector);
  EXPECT_EQ(Ui().OpenWindows().size(), 1u);

  player.patience = std::chrono::seconds(30);
  server.Release();
  // The reference turns empty when the item is destroyed, which happens only after the answer has
  // arrived.
  player.Until([&] { return !piece; }, "the piece to go");
  // A second post here would mean that the second tap on the button had got through.
  EXPECT_EQ(server.Posts().size(), 1u);
  EXPECT_EQ(Stored(kFireplace), stored + 1);
  player.Expect("ScoreText", "0");
  player.Back();
  player.Absent("RoomEditor");
  EXPECT_FALSE(Ui().isRoomEdit);
}

TEST_F(RoomEditorTest, TheCoverAndOtherWindowsShieldAnAnimatedPiece) {
  Furnish(kFireplace, 3, 3);
  OpenForEditing();
  const Vec2 fire = player.Reach(kFire);
  Ui().ShowLoading(true);
  player.Tap(fire);
  Ui().ShowLoading(false);
  player.Tap("ScoreSlot");
  player.Tap(fire + Vec2(0, 20));
  player.Absent("Controller");
  player.Back();

  // A drag that begins on a piece not yet in hand does not select it; a tap on the same point
  // does.
  player.Drag(fire, fire + Vec2(100, 0));
  player.Absent("Controller");
  player.Tap(fire);
  player.Expect("Controller");
}

TEST_F(RoomEditorTest, TheScreensEdgeScrollsADragAndTheTileViewSelects) {
  Furnish(kSofa, 3, 3);
  OpenForEditing();
  player.Tap("TileOffButton");
  player.Absent(kSofaPicture);
  // With the pictures hidden, a tile selects the piece that covers it. (2, 3) is the second half
  // of the sofa on (3, 3), and selecting it brings its picture back.
  player.Tap(Over(2, 3));
  // The second argument is the point where the drag ends, at the edge of the screen, and not an
  // offset.
  player.Drag(player.Reach(kSofaPicture), {300, 0});
  EXPECT_GT(ScrollX(), 0.9f);
  player.Tap("ButtonCancel");
  player.Absent(kSofaPicture);
  player.Tap("ViewButton");
  player.Expect(kSofaPicture);
}

TEST_F(RoomEditorTest, PapersAndFloorsComeOutOfStorageAndGoBack) {
  OpenForEditing();
  player.Absent("btn_store");
  Editor().CreateFromInventory(2001, RoomItemType::WALL);
  TapAndAwaitAnswer("RoomEditor/WallRight/btn_install");
  // A floor needs no install button, since there is only one place for it. Its store button
  // appearing shows that the change is done.
  Editor().CreateFromInventory(3001, RoomItemType::FLOOR);
  player.Until("RoomEditor/Floor/btn_store");
  player.Absent("RoomEditor/WallLeft/btn_store");

  Editor().CreateFromInventory(3001, RoomItemType::FLOOR);
  Editor().CreateFromInventory(2001, RoomItemType::WALL);
  TapAndAwaitAnswer("RoomEditor/WallRight/btn_install");
  EXPECT_EQ(server.Posts().size(), 2u) << "both were there already";
  // Hanging the same paper again only takes the install buttons away.
  player.Absent("btn_install");
  player.Absent("btn_store");
  player.Tap("ViewButton");
  player.Tap("MyRoomTutorialButton3");

  TapAndAwaitAnswer("RoomEditor/WallRight/btn_store");
  TapAndAwaitAnswer("RoomEditor/Floor/btn_store");
  player.Absent("btn_store");
  player.Expect("ScoreText", "0");
  // The count includes the sheet that has just come off the right wall.
  EXPECT_EQ(RoomItemInventory::GetInventoryItemCount(RoomItemType::WALL, 2001), 2);
}

TEST_F(RoomEditorTest, TheStorageKeepsItsTabAndListsOnlyWhatIsLeft) {
  Open();
  player.Tap("MyRoomTutorialButton2");
  player.Expect("Stored_1002/Size", "2x1");
  player.Expect("Stored_1101/ButtonInstall");
  player.Tap("Stored_1002/ButtonInstall");
  // The piece came from storage and was never confirmed, so putting it back concerns neither the
  // map nor the server.
  player.Tap("ButtonPutAway");
  player.Absent(kSofaPicture);
  EXPECT_TRUE(server.Posts().empty());

  player.Tap("MyRoomTutorialButton2");
  player.Tap("Stored_1002/ButtonInstall");
  TapAndAwaitAnswer("okButton");
  player.Tap("MyRoomTutorialButton2");
  player.Absent("Stored_1002");
  // The floor tab must still be chosen after the window has been closed and opened again.
  player.Tap("Tab_FLOOR");
  player.Tap("RoomInventory/ButtonClose");
  player.Tap("MyRoomTutorialButton2");
  player.Expect("Stored_3001");
  player.Absent("Stored_1004");
}

TEST_F(RoomEditorTest, PlacingAPrizeClosesEveryWindowAndOpensAFreshEditor) {
  Furnish(kSofa, 3, 3);
  Open();
  player.Tap("MyRoomTutorialButton2");
  bool told = false;
  // The callback shows that the dialogue was properly closed and not merely dropped when the
  // editor took over.
  Ui().OpenDialogue("A prize", [&] { told = true; });
  Ui().OpenRoomInstallDirect({RoomItemType::ITEM, kLamp});
  player.Step();
  EXPECT_TRUE(told);
  EXPECT_TRUE(Ui().isRoomEdit);
  EXPECT_EQ(Ui().OpenWindows().size(), 1u);
  player.Expect("textComfortable", "+6");
  player.Absent("okButton");
  player.Tap("ViewButton");
  player.Expect("RoomEditor/room_sofa/room_plum");
}

TEST_F(RoomEditorTest, APieceWaitsInStorageWhenPlacingItStartsTheTutorial) {
  // An unfinished tutorial makes opening the editor start the novel scene while the lamp is
  // already in hand.
  Tuto_Manager::Instance().isCompleteTutorialForMyRoom = false;
  Tuto_Manager::Instance().tutorialStepForMyRoom = 1;
  Ui().OpenRoomInstallDirect({RoomItemType::ITEM, kLamp});
  player.Until("NovelScene");
  player.Expect("RoomEditor/Controller");
  player.TapWhile("NovelScene", "NextButton");
  player.Absent("RoomEditor/Controller");
  player.Expect("MyRoomTutorialButton3");
  player.Expect("MyRoomTutorialButton4");
  EXPECT_TRUE(server.Posts().empty());
}

TEST_F(RoomEditorTest, AYesToTheQuestionShowsTheHouseEvenDuringATrip) {
  // The fixture saves this key so that other tests are not asked the question; here it has to
  // appear.
  Save::Delete("SetMyRoomAlwaysShow");
  Home()->SetCatActive(false);
  Open();
  player.Tap("ButtonYes");
  player.Expect("HouseRoom");
  EXPECT_EQ(MainSystem::LoadLocal_String("Setting_MyRoom"), "True");
  Home()->SetCatActive(true);
  player.Expect("transformMyCat");
  Reopen();
  player.Absent("ButtonYes");
}

TEST_F(RoomEditorTest, TheComfortTipNamesTheBonusesWhenThereAreAny) {
  Open();
  player.Tap("ScoreSlot");
  EXPECT_THAT(player.TextOf("TextDialogue"), testing::EndsWith("comes home.\n"));
  Shot("comfort-tip");
  player.Tap("ButtonOk");
  // The map changes while the editor is open, and the next tap on ScoreSlot must already count the
  // sofa.
  Furnish(kSofa, 3, 3);
  player.Tap("ScoreSlot");
  player.Expect("TextDialogue", "Short trips: 10 sec sooner\nLonger trips: 30 sec sooner\n");
}

}  // namespace
}  // namespace plumtail
