#pragma once

#include "engine/color.h"
#include "engine/scene/widget.h"

namespace plumtail {

// A filled rectangle, which may be rounded, outlined and shaded from top to bottom.
class Box final : public Widget {
 public:
  Color outline;
  float outline_width = 0;
  float radius = 0;

  Color Fill() const { return top_; }
  void SetFill(Color fill) { top_ = bottom_ = fill; }

  void Draw(Painter& painter, const Rect& rect) override;

 private:
  void Configure(const LayoutElement& element) override;

  Color top_;
  Color bottom_;
};

}  // namespace plumtail
