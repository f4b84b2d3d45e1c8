/*
 * Plays the reveal of one puzzle piece, from the covered picture to the closing dialogue.
 * ShowFxPuzzlePicture lays a grid of locks over the picture; the event OnPictureShown then starts
 * the effect over the piece's lock, and OnPieceLanded removes that lock and, after a pause, opens
 * the dialogue. Closing is ignored until then. Both a normal close and a data error end in Finish,
 * which records the piece and runs the two stored callbacks.
 */
#include "collection/puzzle/ui_fx_puzzle_picture.h"

#include "collection/puzzle/puzzle_condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/interface_manager.h"
#include "ui/views/reward_look.h"

namespace plumtail {
namespace {

constexpr TextId kHadItAlready{"152"};
constexpr TextId kPieceFits{"153"};
constexpr double kSecondsToLook = 1;

// 0 for a number of pieces that no puzzle is cut into.
int PiecesPerRow(size_t pieces) { return pieces == 4 ? 2 : pieces == 9 ? 3 : pieces == 16 ? 4 : 0; }

}  // namespace

void Interface_Manager::ShowFX_PuzzlePicture(const std::string& pieceID, int rewardItemID,
                                             int rewardItemCount, Callback<> done) {
  Instantiate<UI_FxPuzzlePicture>("Fx_PuzzlePicture")
      ->ShowFxPuzzlePicture(pieceID, rewardItemID, rewardItemCount, std::move(done), LockBackKey());
}

void UI_FxPuzzlePicture::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  Handle("OnPictureShown", [this] { ShowUnlockEffect(); });
  Handle("OnPieceLanded", [this] { Unlock(); });
}

void UI_FxPuzzlePicture::ShowFxPuzzlePicture(const std::string& puzzlePieceID, int rewardItemID,
                                             int rewardItemCount, Callback<> done,
                                             Callback<> unlock) {
  const MainSystem& game = MainSystem::Instance();
  const Row& piece = Db().DB_PuzzlePieceByID[puzzlePieceID];
  puzzlePieceID_ = piece.Int("id");
  // Must be asked before Finish enables the piece, or each piece would look like a duplicate. For
  // a new piece the reward id stays 0, which ShowDialogue relies on.
  if (PuzzleConditionManager::IsOwned(piece)) {
    rewardItemID_ = rewardItemID;
    rewardItemCount_ = rewardItemCount;
  }
  // Stored before the checks below, since Fail goes straight to Finish, which calls both.
  resultHandlerGame_ = std::move(done);
  resultHandlerInterfaceManager_ = std::move(unlock);

  const Rows pieces = PuzzleConditionManager::PiecesOf(piece["picture_id"]);
  const int per_row = PiecesPerRow(pieces.size());
  if (per_row == 0) return Fail("The number of pieces is wrong.[/]Check the Data");
  const Rows layout = Tables().FindData("pic_layout", "pic_id", piece["picture_id"]);
  if (layout.empty()) return Fail("Picture Layout is Null[/]Check the Data");

  Find<Image>("ImagePieceIcon")->SetSprite(game.SpriteIcons(piece["piece_icon"]));
  Find<Image>("ImageLayers")->SetSprite(game.SpritePicture(layout.front()["key_layer"]));
  LayLocks(pieces, per_row);
  PlaySE("puzzle_piece");
  Find("mainPanel")->SetActive(true);
}

void UI_FxPuzzlePicture::LayLocks(const Rows& pieces, int per_row) {
  const float side = kPictureSize / per_row;
  // The index gives the cell, so this relies on PiecesOf returning the pieces in reading order.
  for (int index = 0; const Row& piece : pieces) {
    const Ref<Node> lock = Instantiate("PuzzleLock", *Find("LockImages"));
    lock->name = "Lock" + piece["id"];
    lock->SetSize(Vec2(side));
    // Centre of the cell, with y falling row by row. With 3 per row, index 5 is column 2, row 1,
    // so the lock sits at 2.5 sides across and 1.5 sides down.
    lock->SetPosition(side * Vec2(index % per_row + 0.5f, -(index / per_row) - 0.5f));
    // A piece owned before has its lock hidden from the start. The node is still created, as the
    // effect takes its position from it.
    lock->SetActive(!PuzzleConditionManager::IsOwned(piece));
    if (piece.Int("id") == puzzlePieceID_) unlockSlot_ = lock;
    ++index;
  }
}

void UI_FxPuzzlePicture::ShowUnlockEffect() {
  const Ref<Node> effect = Find("puzzleFX");
  effect->SetWorldPosition(unlockSlot_->WorldPosition());
  effect->SetActive(true);
}

void UI_FxPuzzlePicture::Unlock() {
  unlockSlot_->SetActive(false);
  After(kSecondsToLook, [this] { ShowDialogue(); });
}

void UI_FxPuzzlePicture::ShowDialogue() {
  isCompletFx_ = true;
  Find("ButtonClose")->SetActive(true);
  // An id below 1 means there is no reward to announce: the piece is new, or the caller passed 0,
  // as the mailman does for the free piece.
  if (rewardItemID_ < 1) return Ui().OpenDialogue(Text(kPieceFits));
  const RewardLook item =
      RewardLook::Of(RewardTypes::CONSUMABLE_ITEM, rewardItemID_).value_or(RewardLook{});
  Ui().OpenResultItem(Text(kHadItAlready, item.name, rewardItemCount_), item.icon, item.is_rare);
}

void UI_FxPuzzlePicture::OnClick_Close() {
  if (isCompletFx_) Finish();
}

// The server has granted the piece, so it counts although it cannot be shown.
void UI_FxPuzzlePicture::Fail(std::string_view message) {
  Ui().OpenDialogue(ToReplaceNewline(message));
  Finish();
}

void UI_FxPuzzlePicture::Finish() {
  PlaySE("touch");
  // Has to come before the callbacks: the mailman's handler counts the owned pieces again to
  // decide whether he still has a reason to come.
  MainSystem::Instance().PuzzlePieceList.SetEnable(puzzlePieceID_);
  Destroy();
  Call(resultHandlerGame_);
  Call(resultHandlerInterfaceManager_);
}

}  // namespace plumtail
