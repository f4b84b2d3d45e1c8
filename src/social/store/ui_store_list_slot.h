#pragma once

#include <string_view>

#include "core/data/row.h"
#include "engine/scene/component.h"

namespace plumtail {

// One row of the store, with one offer or two.
class UI_Store_ListSlot final : public Component {
 public:
  // Gets the row's node and its goods. The chosen offer is in three further cells: "name_show",
  // "get_item_count_last" and "price_count_last".
  using Handler = Callback<const Node&, const Row&>;

  // Throws DataError for goods that the tables or the product table lack.
  void Show(Row goods, Handler handler);

  void OnClick_Slot();
  void OnClick_Button1();
  void OnClick_Button2();

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;

  void ShowIcon();
  void SetHaveItemCount(std::string_view type, int itemID);
  void ShowPrices();
  void SetButtonType(int count, Handler handler);
  void ShowRunningPass(int days);

  void ResultConfirmClickItem(bool confirmed);
  // The suffix is that of the offer's columns.
  void ChooseOffer(const std::string& suffix);

  Row itemData_;
  Handler OnClickResultHandler_;
  int buttonCount_ = 1;
  // The sizes of the price area.
  Vec2 oneLine_{};
  Vec2 twoLine_{};
  bool isFixedPrice_ = false;
  bool isFixedPriceAccepted_ = false;
};

// Whether the goods are an item that lasts for ever, and the player has it.
bool IsOwnedForGood(const Row& goods);

}  // namespace plumtail
