#pragma once

#include "home/items/item_list_window.h"

namespace plumtail {

// The player's items. A tap shows one, trades it for furniture or picks it, by how the window was
// opened.
class UI_Item_Inventory final : public ItemListWindow {
 public:
  void ShowItemInven(bool isOnlyDecomposite);
  void ShowSelectItem(bool isOnlyDecomposite, Callback<int> done);
  void ShowSelectItemByType(std::string_view itemType, Callback<int> done);

  // Builds the category that is showing again.
  void InitSlots() { InitSlots(prevType_); }
  void InitSlots(int type) override;
  void OnClick_ViewContentDetail(int itemID, int itemCount) override;
  void DestoryUI() override;

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;

  bool isOnlyDecomposite_ = false;
  int prevType_ = kOrdinary;
  float list_top_ = 0;
  float list_top_with_menu_ = 0;
};

}  // namespace plumtail
