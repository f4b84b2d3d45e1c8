#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/money/payment/payment_records.h"

namespace plumtail {

// The last one is the travel pass.
enum class E_ITEMIAPType { item1, item2, item3, item4, item5, item6 };

struct IAPProdcutItem {
  E_ITEMIAPType GameIAPType = E_ITEMIAPType::item1;
  std::string IconPath;
  std::string PurchaseID;
  bool IsConsumable = false;
  std::string ItemName;
  std::string ItemDesc;
  // The store window shows CurrencyType and then Price.
  std::string Price;
  std::string LocalizedPrice;
  std::string CurrencyType = "CNY";
};

// What the game sells for real money. The built-in prices stand until the store has told its own.
class IAPProductstTable {
 public:
  static const std::vector<IAPProdcutItem>& Data() { return Rows(); }

  static std::optional<IAPProdcutItem> GetItem(E_ITEMIAPType type);
  // By product id, in any letter case.
  static std::optional<IAPProdcutItem> GetItem(std::string_view key);

  static void UpdatePrice(const GProductPrice::Table& priceTable);
  static std::string GetCurrencyTag(std::string_view c);

 private:
  static std::vector<IAPProdcutItem>& Rows();
};

// The products' ids in the store. They begin with the package id, which is a setting.
namespace GameProducts {
std::string item1();
std::string item2();
std::string item3();
std::string item4();
std::string item5();
std::string item6();

bool IsNoncosumable(std::string_view id);
}  // namespace GameProducts

}  // namespace plumtail
