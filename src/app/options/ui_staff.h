#pragma once

#include "ui/window.h"

namespace plumtail {

// The credits.
class UI_Staff final : public Window {
 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace plumtail
