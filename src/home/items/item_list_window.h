#pragma once

#include <string_view>

#include "core/data/row.h"
#include "ui/window.h"

namespace plumtail {

// Base of the windows that show a grid of the items that the player owns, and may let one be
// picked.
class ItemListWindow : public Window {
 public:
  // The two categories.
  static constexpr int kOrdinary = 0;
  static constexpr int kUnlimited = 1;

  virtual void InitSlots(int type);
  void OnClick_Menu(int type);
  virtual void OnClick_ViewContentDetail(int itemID, int itemCount) = 0;
  // A picker's caller gets the picked id, or 0.
  void DestoryUI() override;

 protected:
  static Rows ItemRows(bool isOnlyDecomposite);
  static Rows ItemRowsOfType(std::string_view itemType);

  // Shows the ordinary items among the rows. A `picked` handler makes the window a picker.
  void ShowList(Rows rows, Callback<int> picked);
  bool IsPicker() const { return static_cast<bool>(selectItemResult_); }
  void Pick(int itemID);

 private:
  void AddSlot(Node& list, int itemID, int count);

  Rows itemList_;
  int selectItemID_ = 0;
  Callback<int> selectItemResult_;
};

}  // namespace plumtail
