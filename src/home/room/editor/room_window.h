#pragma once

#include "ui/window.h"

namespace plumtail {

class RoomView;
class ScrollView;

// A full-screen window in which the room can be scrolled and zoomed.
class RoomWindow : public Window {
 public:
  void SetZoom();
  // By that many levels.
  void OnClick_Zoom(int value);
  // Nudges the view to the left for -1, else to the right.
  void ForceScroll(int value);
  void EnableScroll(bool enable);

  RoomView& Room() const { return *room_; }

 protected:
  void OnCreate() override;

 private:
  Ref<RoomView> room_;
  Ref<ScrollView> Scroll_;
  int zoomLevel_ = 1;
};

}  // namespace plumtail
