#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// The two walls, with their buttons to hang a paper and to put one away. Index 0 is the left wall
// and 1 the right; id 0 is the bare wall.
class WallParent final : public Component {
 public:
  Callback<int> OnOnClick;
  Callback<int> OnOnClickStore;

  // The paper that the player's room has on that wall.
  static int PaperOf(int index);

  // Shows the player's papers.
  void Init();
  void SetWall(int id, int index);

  void ActiveInstallButton(bool active);
  // A bare wall shows none.
  void ActiveStoreButton(bool active);
  // Keeps the install buttons the same size on screen when the room is zoomed by `scale`.
  void ScaleButtonSize(float scale);

  void OnClick_Wall(int index);
  void OnClick_StoreWall(int index);

 private:
  void OnCreate() override;
  Node& Wall(int index) const { return *Owner().Children().at(index); }
};

// The floor, with its button to put the flooring away. Id 0 is the bare floor.
class Floor final : public Component {
 public:
  Callback<> OnOnClickStore;

  // Shows the player's flooring.
  void Init();
  void InstallFloor(int id);

  // A bare floor shows none.
  void ActiveStoreButton(bool active);
  void OnClick_StoreFloor();

 private:
  void OnCreate() override;
};

}  // namespace plumtail
