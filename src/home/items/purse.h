#pragma once

#include "engine/scene/component.h"

namespace plumtail {

class Label;

// The player's hearts and stars, for a window that has prices and may hide the top bar.
class Purse final : public Component {
 private:
  void OnCreate() override;
  // The currency store can open above the window and change them at any time.
  void OnFrame() override;

  Ref<Label> hearts_;
  Ref<Label> stars_;
};

}  // namespace plumtail
