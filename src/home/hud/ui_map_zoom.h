#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// The two buttons that zoom the home map. The level is kept from one run to the next.
class UI_Map_Zoom final : public Component {
 public:
  void OnClick_ZoomIn() { ZoomBy(1); }
  void OnClick_ZoomOut() { ZoomBy(-1); }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ZoomBy(int steps);
  void SetZoom(int level);

  Ref<Node> mapPanel_;
  int zoomLevel_ = 0;
};

}  // namespace plumtail
