#pragma once

#include <string>

#include "home/items/item_list_window.h"

namespace plumtail {

// Lets the player pick an item of which they own at least a given number.
class UI_Item_Select final : public ItemListWindow {
 public:
  void ShowSelectItem(const std::string& text, int selectCount, bool isOnlyDecomposite,
                      Callback<int> done);
  void ShowSelectItemByType(const std::string& text, int selectCount, std::string_view itemType,
                            Callback<int> done);

  void OnClick_ViewContentDetail(int itemID, int itemCount) override;

 private:
  void Ask(const std::string& text, int selectCount, Rows rows, Callback<int> done);

  int selectMinCount_ = 0;
};

}  // namespace plumtail
