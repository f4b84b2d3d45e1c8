#pragma once

#include "engine/scene/component.h"

namespace plumtail {

class Slider;

// The kit's <pager>: two arrows, the page's number, and a slider with a bubble. Pages count from 0.
class Pager final : public Component {
 public:
  static constexpr int kPageSize = 24;

  // An empty list still has its page 0.
  static int LastPageOf(size_t entries) { return entries == 0 ? 0 : (entries - 1) / kPageSize; }

  // The player chose a page, and "touch" has played. The owner fills the page and calls Show.
  Callback<int> on_turn;

  void Show(int page, int last_page);

  // A step beyond either end does nothing.
  void OnClick_ChangePage(int step);

 private:
  void OnCreate() override;
  int SliderPage() const;
  void ShowBubble();
  void TurnTo(int page);

  Ref<Slider> pageSlider_;
  Ref<Node> pagePrevSlot_;
  int page_ = 0;
  int last_page_ = 0;
};

}  // namespace plumtail
