#pragma once

#include <string>
#include <string_view>

#include "core/player/room_item.h"
#include "ui/window.h"

namespace plumtail {

// Base of the dialogs that ask how many, on three digit wheels, and show what that comes to.
// However it is closed, it answers once.
class CountDialog : public Window {
 public:
  static constexpr int kLargestCount = 999;

  void OnChange_WalletNumber(int add);
  void OnClick_ResetWalletNumber() { OnChange_WalletNumber(-setNumber_); }
  void OnClick_Confirm();
  void DestoryUI() final;

 protected:
  struct Offer {
    std::string heading;
    int limit = 0;
    std::string_view currency;
    int price = 0;  // Of one.
  };

  // `done` gets whether it was confirmed, the count and the total; or false and two zeros.
  void Show(const Offer& offer, Callback<bool, int, int> done);

 private:
  virtual std::string Question(int count, int total) const = 0;
  // May tell the player why not.
  virtual bool Allows(int /*total*/) const { return true; }

  void OnCreate() final;
  void UpdateCount();
  int Total() const { return setNumber_ * price_; }

  Callback<bool, int, int> ConfirmResultHandler_;
  int setNumber_ = 0;
  int itemCountMax_ = 0;
  int price_ = 0;
  bool confirmed_ = false;
};

// How many of an item to sell for hearts.
class UI_Item_Sell final : public CountDialog {
 public:
  void ShowSellItem(int itemID, Callback<bool, int, int> done);

 private:
  std::string Question(int count, int total) const override;
};

// How many of a room item to sell or to buy.
class UI_RoomItem_Trade final : public CountDialog {
 public:
  enum class Type : int32_t { SELL = 0, BUY = 1 };

  void ShowSellItem(const RoomItemInfo& info, Callback<bool, int> done);
  void ShowBuyItem(const RoomItemInfo& info, Callback<bool, int> done);

 private:
  void ShowItem(Type type, const RoomItemInfo& info, Callback<bool, int> done);
  std::string Question(int count, int total) const override;
  bool Allows(int total) const override;

  Type type_ = Type::SELL;
  std::string_view currencyType_;
};

}  // namespace plumtail
