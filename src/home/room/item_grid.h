#pragma once

#include "core/player/room_item.h"
#include "engine/color.h"
#include "engine/scene/component.h"

namespace plumtail {

class TileParent;

// The footprint that a piece shows while it is carried. It is mirrored with the piece.
class ItemGrid final : public Component {
 public:
  void Init(Size size, TileParent& floor);
};

// One diamond of a footprint: green over a free tile, red over a taken one or off the floor. The
// colour only informs; TileParent::CanInstall decides.
class ItemGridCell final : public Component {
 public:
  Ref<TileParent> floor;

  bool CanInstall() const;

 private:
  void Configure(const LayoutElement& element) override;
  void OnEnable() override { Repaint(); }
  void OnFrame() override { Repaint(); }
  void Repaint();

  Color Green_;
  Color Red_;
};

}  // namespace plumtail
