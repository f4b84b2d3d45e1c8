#pragma once

#include <string>
#include <vector>

#include "sdk/money/product_table.h"

namespace plumtail {

// Registers the game's products with the payment layer, and buys them.
class GameIAPManager {
 public:
  // Later calls do nothing.
  static void Init();
  static bool IsInitialized() { return is_initialized_; }

  // The product table has the store's prices by the time that the action runs.
  static void RequestNetworkPrice(Callback<> onDoneAction);
  // Follows the first prices. The store window reads the table when it opens, so nothing is to do.
  static void UpdateItems() {}

  static void BuyItem(E_ITEMIAPType type, PaymentCallback onSuccess, PaymentCallback onFail);
  static void BuyItem(const std::string& productId, PaymentCallback onSuccess,
                      PaymentCallback onFail);
  static void RestorePurchase(Callback<const std::vector<std::string>&> onDoneAction);

  static std::string GetCurrencyTag(std::string_view tag);
  // Throws std::out_of_range for a row that the table lacks.
  static std::string GetPriceLabelByIndex(int no);

 private:
  static void InitAllProducts();

  static inline bool is_initialized_ = false;
};

}  // namespace plumtail
