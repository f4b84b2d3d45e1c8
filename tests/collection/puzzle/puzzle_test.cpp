/*
 * Checks the drawing of puzzle pieces and the window that reveals them. The draw tests replace the
 * piece table and ask PuzzleConditionManager directly, while the reveal tests go through
 * ShowFX_PuzzlePicture. A draw alone changes nothing the player owns; the piece is granted when
 * the reveal closes, which also runs the callback counted in closings.
 */
#include <map>

#include "collection/puzzle/puzzle_condition_manager.h"
#include "support/core_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using namespace PuzzleConditionManager;

constexpr char kTeacup[] = "9201_01_4";

// For a new player only the teacup, of pieces 1 to 4, is open.
class PuzzleTest : public CoreTest {
 protected:
  void Own(std::initializer_list<int> pieces) {
    for (const int id : pieces) main.PuzzlePieceList.SetEnable(id);
  }
  void ReplacePieces(const std::string& rows) {
    ReplaceTable("puzzle_piece", "id,picture_id,prob,piece_icon\n" + rows);
  }
  static std::map<int, int> CountDraws() {
    std::map<int, int> counts;
    // value() throws if nothing can be drawn, so this is only for tables with an open puzzle and a
    // weight above zero.
    for (int i = 0; i < 400; ++i) ++counts[getPuzzlePieceData().value().Int("id")];
    return counts;
  }
  void Reveal(int piece, int item) {
    Ui().ShowFX_PuzzlePicture(std::to_string(piece), item, 2, [this] { ++closings; });
  }

  int closings = 0;
};

TEST_F(PuzzleTest, PiecesComeByWeightFromOpenPuzzlesUntilThoseAreComplete) {
  // Piece 3 has no weight and piece 4 belongs to a puzzle that is not open, so only 1 and 2 may
  // come up. Piece 1 is owned and still drawn, as duplicates are allowed.
  ReplacePieces("1,9201_01_4,3,-\n2,9201_01_4,1,-\n3,9201_01_4,0,-\n4,9202_01_4,9,-\n");
  Own({1});
  std::map<int, int> counts = CountDraws();
  EXPECT_EQ(counts.size(), 2);
  // Weights of 3 and 1 give piece 1 three quarters of 400 draws, which is 300. The margin of 40 is
  // more than four standard deviations of about 9.
  EXPECT_NEAR(counts[1], 300, 40);
  EXPECT_EQ(getPuzzlePicturePieceCount(kTeacup).owned, 1);
  EXPECT_TRUE(isNotCompletePuzzle());

  // Piece 3 can never be drawn, but it still counts towards completing the puzzle.
  Own({2, 3});
  EXPECT_TRUE(isCompletePuzzlePicture(kTeacup));
  EXPECT_FALSE(isNotCompletePuzzle());
  EXPECT_FALSE(getPuzzlePieceData());
}

TEST_F(PuzzleTest, APuzzleWithNothingToDrawStaysUnfinished) {
  // The first table has a piece without weight, the second a piece of a closed puzzle. Having
  // nothing to draw must not be mistaken for being complete.
  for (const char* rows : {"1,9201_01_4,0,-\n", "1,9202_01_4,5,-\n"}) {
    ReplacePieces(rows);
    EXPECT_TRUE(isNotCompletePuzzle());
    EXPECT_FALSE(getPuzzlePieceData());
  }
}

TEST_F(PuzzleTest, ANewPieceIsUnlockedInItsCellAndOwnedOnceTheRevealCloses) {
  Own({5, 6, 9, 13});
  // An item is passed although piece 10 is new. The text "@153" further down shows that it is
  // ignored for a piece not yet owned.
  Reveal(10, 1);
  player.Until("puzzleFX");
  const Vec2 board = FindInScene("ImageLayers")->WorldCenter();
  const Vec2 cell = FindInScene("Lock10")->WorldCenter();
  // Counted from piece 5 in rows of three, piece 10 is the sixth and ends the middle row: right of
  // the board's centre and level with it.
  EXPECT_GT(cell.x, board.x + 100);
  EXPECT_NEAR(cell.y, board.y, 1);
  EXPECT_LT(glm::distance(FindInScene("puzzleFX")->WorldCenter(), cell), 1);
  player.Absent("Lock5");
  player.Absent("ButtonClose");
  player.Wait(0.6);
  Shot("puzzle-reveal");

  player.Until("TextDialogue", "@153");
  player.Absent("Lock10");
  player.Tap("ButtonOk");
  EXPECT_FALSE(main.PuzzlePieceList.IsEnable(10));
  // The back key stays locked until the reveal is closed, because closing is what grants the
  // piece.
  EXPECT_TRUE(Ui().isLockBackKey);
  player.Tap("ButtonClose");
  EXPECT_TRUE(main.PuzzlePieceList.IsEnable(10));
  EXPECT_FALSE(Ui().isLockBackKey);
  EXPECT_EQ(closings, 1);
}

TEST_F(PuzzleTest, ADuplicateShowsItsConsolation) {
  Own({1});
  // An item that the table lacks leaves the name empty but keeps the amount, and item 0 falls back
  // to the text for a new piece.
  const std::pair<int, std::string> cases[] = {
      {1, Db().DB_ItemByID[1]["name"] + " x2"}, {9999, " x2"}, {0, "@153"}};
  for (const auto& [item, text] : cases) {
    Reveal(1, item);
    player.Until("TextDialogue", text);
    player.Tap("ButtonOk");
    player.Tap("ButtonClose");
  }
}

TEST_F(PuzzleTest, ABrokenPuzzleClosesAtOnceAndItsPieceStillCounts) {
  ReplaceTable("pic_layout", "id,pic_id,type_layer,key_layer,per_layer\n");
  Reveal(1, 0);
  player.Expect("TextDialogue", "Picture Layout is Null\n");
  player.Tap("ButtonOk");

  // The layout is still empty here, so this message also shows that the number of pieces is
  // checked before the layout.
  ReplacePieces("2,9201_01_4,1,-\n");
  Reveal(2, 0);
  player.Expect("TextDialogue", "The number of pieces is wrong.\n");
  player.Tap("ButtonOk");

  player.Absent("Fx_PuzzlePicture");
  EXPECT_TRUE(main.PuzzlePieceList.IsEnable(1));
  EXPECT_TRUE(main.PuzzlePieceList.IsEnable(2));
  // The callback runs on failure as well, once for each reveal, so whoever waits for the closing
  // is not left hanging.
  EXPECT_EQ(closings, 2);
  EXPECT_FALSE(Ui().isInterfaceOnScreen());
}

}  // namespace
}  // namespace plumtail
