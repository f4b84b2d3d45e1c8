#pragma once

#include <array>

#include "engine/scene/component.h"

namespace plumtail {

class Item;
class RoomWindow;
class Tile;
class TileParent;

// Carries one piece of furniture over the grid, and keeps the piece's buttons beside it.
class Controller final : public Component {
 public:
  Callback<Item&, Tile&> onClickOK;
  Callback<Item&> onClickCancel;
  Callback<Item&> onClickInven;

  // False while another piece is carried.
  bool SetTarget(Item& target);
  void ClearTarget();
  // As the cancel button, when a piece is carried.
  void Cancel();

  void BeginDrag(Vec2 pressed_at);
  void EndDrag();

  void OnClick_Ok();
  void OnClick_Flip();
  void OnClick_Cancel();
  void OnClick_Inventory();

 private:
  void OnCreate() override;
  void OnFrame() override;

  TileParent& Tiles() const;
  void FollowPointer();
  void FollowTarget();
  void RefreshVectors();
  Vec2 GetNearestGridPosition(Vec2 input) const;
  void ActiveImages(bool active);
  void ShowWhetherItFits();

  Ref<RoomWindow> Manager_;
  Ref<Item> target_;
  // Where the piece would be put down.
  Ref<Tile> tile_;
  bool moving_ = false;
  // From the pointer to the piece.
  Vec2 dragOffset_{};
  // In the world: where the piece is, and the eight places around it.
  std::array<Vec2, 9> vecs_{};
};

}  // namespace plumtail
