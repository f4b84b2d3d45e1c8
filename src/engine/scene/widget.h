#pragma once

#include "engine/scene/component.h"

namespace plumtail {

class Painter;

// A component that is seen or takes input. Points are in the world unless they are called local.
class Widget : public Component {
 public:
  // Sizes and places things before they are drawn, after the widgets below it have done so.
  virtual void Arrange() {}
  // `rect` is the node's own. Draw comes before the children and DrawOver after them.
  virtual void Draw(Painter&, const Rect& /*rect*/) {}
  virtual void DrawOver(Painter&, const Rect& /*rect*/) {}

  // Whether a press at the point lands on this widget instead of on what lies beneath.
  virtual bool Covers(Vec2 /*local*/, const Rect& /*rect*/) const { return false; }

  // Each of these is offered to the node that was hit and then to those above it, until one widget
  // answers true. That widget gets the rest of the gesture.
  virtual bool OnPress(Vec2 /*point*/) { return false; }
  virtual bool OnDragStart(Vec2 /*from*/, Vec2 /*point*/) { return false; }
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  // `tapped` is false when the pointer left the widget or a drag took over.
  virtual void OnRelease(bool /*tapped*/) {}
  // Once a frame.
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
};

}  // namespace plumtail
