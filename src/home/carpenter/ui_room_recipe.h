#pragma once

#include <string>

#include "core/data/row.h"
#include "ui/window.h"

namespace plumtail {

// A category's tab in the recipe window. Its node is named with the category's key.
class RoomRecipeCategorySlot final : public Component {
 public:
  void Init(const std::string& category, Callback<RoomRecipeCategorySlot&> onClick);
  void OnClick_Category();
  void Check(bool selected);

 private:
  Callback<RoomRecipeCategorySlot&> onClick_;
};

// One recipe in the list.
class RoomRecipeSlot final : public Component {
 public:
  void Init(const Row& recipe, Callback<Row> onOnClickCreate);
  void SetInfo();
  void OnClick_Create();

 private:
  Row RecipeData_;
  Callback<Row> onOnClickCreate_;
};

// The recipes, by category. It makes the one that the player confirms.
class UI_RoomRecipe final : public Window {
 public:
  void Show();
  void OnClick_Category(RoomRecipeCategorySlot& slot);
  // Rewrites the counts and the check marks.
  void Refresh();
  void CreateSlot(const Row& recipe);
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnCompleteCreateRoomitemRecipe(const Row& recipe);

  Ref<Node> CategoryContents_;
  Ref<Node> Contents_;
};

}  // namespace plumtail
