#pragma once

#include <string>

#include "core/data/row.h"
#include "engine/scene/component.h"

namespace plumtail {

// Shows a piece that the mailman has brought falling into its puzzle. The piece counts as owned
// from when this closes.
class UI_FxPuzzlePicture final : public Component {
 public:
  // The reward is shown only for a piece that the player had already.
  void ShowFxPuzzlePicture(const std::string& puzzlePieceID, int rewardItemID, int rewardItemCount,
                           Callback<> done, Callback<> unlock);
  void OnClick_Close();

 private:
  void OnCreate() override;
  void LayLocks(const Rows& pieces, int per_row);
  void ShowUnlockEffect();
  void Unlock();
  void ShowDialogue();
  void Fail(std::string_view message);
  void Finish();

  Callback<> resultHandlerGame_;
  Callback<> resultHandlerInterfaceManager_;
  int puzzlePieceID_ = 0;
  // The lock over the piece's cell.
  Ref<Node> unlockSlot_;
  int rewardItemID_ = 0;
  int rewardItemCount_ = 0;
  bool isCompletFx_ = false;
};

}  // namespace plumtail
