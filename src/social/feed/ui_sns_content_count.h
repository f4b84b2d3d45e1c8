#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

// Sells more post slots: the first steps for hearts, the later ones for stars.
class UI_SNS_ContentCount final : public Window {
 public:
  void ShowOffer();

 private:
  void OnCreate() override;
  void OnClick_ExtantionCount();

  int addSlotCount_ = 0;
  // "heart" or "cash".
  std::string upgradePriceType_;
  int upgradePrice_ = 0;
};

}  // namespace plumtail
