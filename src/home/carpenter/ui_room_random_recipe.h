#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

// One piece that the random creation can give.
class UI_RoomRandomRecipeSlot final : public Component {
 public:
  // A chance of "-" is kept secret.
  void InitSlot(int itemID, const std::string& prob);
};

// Lists what the carpenter's random creation can give, and how likely each piece is.
class UI_RoomRandomRecipe final : public Window {
 public:
  void DestoryUI() override;

 private:
  void OnCreate() override;
};

}  // namespace plumtail
