#pragma once

#include "engine/scene/widget.h"

namespace plumtail {

// Takes taps on its rectangle, and sinks while it is pressed.
class Button : public Widget {
 public:
  // Without it, only presses that land on a child count: an image's pixels, a skeleton's polygon.
  bool covers_rectangle = true;

  // Replaces the earlier handler.
  void OnTap(std::function<void()> handler) { on_tap_ = std::move(handler); }

  // A button that is not usable is pale, and swallows presses.
  bool IsUsable() const { return usable_; }
  void SetUsable(bool usable);

  bool Covers(Vec2 local, const Rect& rect) const override;
  bool OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;

 protected:
  void Configure(const LayoutElement& element) override;
  void OnDisable() override { Owner().is_sunk = false; }
  virtual void Tapped() { Call(on_tap_); }

 private:
  std::function<void()> on_tap_;
  bool usable_ = true;
  bool sinks_ = true;
};

// A button that is on or off, and shows its child "On" or "Off" accordingly.
class Toggle final : public Button {
 public:
  bool IsOn() const { return on_; }
  // Does not call the handler.
  void SetOn(bool on);
  void OnChange(std::function<void(bool on)> handler) { on_change_ = std::move(handler); }

 private:
  void Configure(const LayoutElement& element) override;
  void Tapped() override;

  std::function<void(bool)> on_change_;
  bool on_ = false;
  // A tab: tapping turns it on and its sibling tabs off.
  bool is_exclusive_ = false;
};

// Connects the button of that name below the component. The handler may capture the component,
// which the button does not outlive.
void OnTap(const Component& owner, std::string_view button, std::function<void()> handler);

}  // namespace plumtail
