#include "ui/views/pager.h"

#include "base/format.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace plumtail {

void Pager::OnCreate() {
  pageSlider_ = Find<Slider>("pageSlider");
  pagePrevSlot_ = Find("pagePrevSlot");
  OnTap(*this, "ButtonPreviousPage", [this] { OnClick_ChangePage(-1); });
  OnTap(*this, "ButtonNextPage", [this] { OnClick_ChangePage(1); });
  pageSlider_->on_drag_start = [this] { ShowBubble(); };
  pageSlider_->on_change = [this](float) { ShowBubble(); };
  pageSlider_->on_drag_end = [this] {
    pagePrevSlot_->SetActive(false);
    TurnTo(SliderPage());
  };
  Show(0, 0);
}

void Pager::Show(int page, int last_page) {
  page_ = page;
  last_page_ = last_page;
  Find<Label>("pageNumber")->SetText(Format("{0}/{1}", page + 1, last_page + 1));
  pageSlider_->SetValue(last_page > 0 ? static_cast<float>(page) / last_page : 0);
}

void Pager::OnClick_ChangePage(int step) {
  if (page_ + step >= 0 && page_ + step <= last_page_) TurnTo(page_ + step);
}

// The slider reads from 1 to the page count, and a page is the whole part of that, so the last one
// is only at the far end.
int Pager::SliderPage() const {
  // What Show set stands for its page whatever the rounding of the float on the way.
  constexpr float kSlack = 1e-3f;
  return static_cast<int>(1 + pageSlider_->Value() * last_page_ + kSlack) - 1;
}

void Pager::ShowBubble() {
  pagePrevSlot_->SetActive(true);
  pagePrevSlot_->Find<Label>("pagePrevText")->SetText(std::to_string(SliderPage() + 1));
}

void Pager::TurnTo(int page) {
  PlaySE("touch");
  Show(page, last_page_);
  Call(on_turn, page);
}

}  // namespace plumtail
