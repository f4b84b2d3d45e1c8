#pragma once

#include "ui/window.h"

namespace plumtail {

// Shows one item, and sells it or trades it in. It closes when either is done.
class UI_Item_Info final : public Window {
 public:
  // `done` learns whether any were sold or traded.
  void ShowItemInfo(bool isSell, int itemID, Callback<bool> done);

  void OnClick_SellItem();
  void OnClick_Decomposition();
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void Sell(int sellCount, int getHeart);
  void OnCompleteSellItemCount(int getHeart);
  void CloseChanged();

  Callback<bool> resultHandler_;
  int itemID_ = 0;
  bool changed_ = false;
};

}  // namespace plumtail
