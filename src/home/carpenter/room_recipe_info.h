#pragma once

#include "core/data/row.h"
#include "ui/window.h"

namespace plumtail {

// A recipe in full, with the question whether to make it. From a material the player can move on
// to that material's recipe, so the answer names the recipe that was showing.
class RoomRecipeInfo final : public Window {
 public:
  // The back key gives no answer.
  void ShowRoomRecipeInfo(const Row& recipe, Callback<bool, Row> done);

  void OnClick_Confirm();
  void OnClick_MaterialSlot(int index);
  void OnClick_Detail();

 private:
  void OnCreate() override;
  void ShowMaterial(int place);

  Callback<bool, Row> ConfirmResultHandler_;
  Row recipeData_;
};

}  // namespace plumtail
