#pragma once

#include "engine/scene/component.h"

// Components that adapt the fixed design to the screen that it is shown on.
namespace plumtail {

// Puts bars beside a screen of another shape than the design's.
class CameraAspectComponents final : public Component {
 public:
  // As shares of the screen.
  static Rect ViewportFor(Vec2 screen);

 private:
  void OnCreate() override;
};

// Lets the design's width fill a screen that is narrower than 9 by 16.
class CameraAspectComponents2 final : public Component {
 public:
  // Half the height that the screen shows, in canvas units.
  static float OrthographicSizeFor(Vec2 screen);

 private:
  void OnCreate() override;
};

// Insets its node from the top and bottom, further on a screen at least twice as tall as wide.
class UIResizer final : public Component {
 public:
  void FitTo(Vec2 screen);

 private:
  void Configure(const LayoutElement& element) override;
  void OnEnable() override;

  float min_top_px_ = 160;
  float min_bottom_px_ = 160;
  float max_top_px_ = 160;
  float max_bottom_px_ = 300;
  int point_ = 2;
};

// Makes the distance at which a press becomes a drag a physical one.
class UI_EventSystem_DragFix final : public Component {
 public:
  void SetDragThreshold();

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override { SetDragThreshold(); }

  float dragThresholdCM_ = 0.5f;
};

}  // namespace plumtail
