/*
 * Keeps the one table of products for sale and answers lookups in it. The rows are built on first
 * use from the ids in GameProducts and the built-in prices. UpdatePrice() later overwrites the
 * price fields in place with what the store reports. Lookups hand out copies, so a caller that
 * wants the new prices has to ask again after an update.
 */
#include "sdk/money/product_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "sdk/money/payment/payment_mgr.h"
#include "sdk/publisher/game_consts.h"

namespace plumtail {
namespace {

IAPProdcutItem Product(E_ITEMIAPType type, std::string id, const char* price, const char* name) {
  return {.GameIAPType = type,
          .IconPath = fmt::format("item{}", static_cast<int>(type) + 1),
          .PurchaseID = std::move(id),
          .IsConsumable = true,
          .ItemName = name,
          .ItemDesc = name,
          .Price = price,
          .LocalizedPrice = price,
          .CurrencyType = "$"};
}

// Gives a copy of the first row that passes the test, in table order, or nullopt when none does.
template <typename Test>
std::optional<IAPProdcutItem> FirstRow(Test test) {
  const auto found = std::ranges::find_if(IAPProductstTable::Data(), test);
  return found == IAPProductstTable::Data().end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<IAPProdcutItem>& IAPProductstTable::Rows() {
  using enum E_ITEMIAPType;
  // Being a local static, the table is built on the first call, and the package id is read then. A
  // later change of that setting would show in GameProducts::item1() and its siblings, which build
  // their strings anew, but not in these rows.
  static std::vector<IAPProdcutItem> rows = {
      Product(item1, GameProducts::item1(), "0.99", "오브 100개"),
      Product(item2, GameProducts::item2(), "3.99", "오브 600개"),
      Product(item3, GameProducts::item3(), "8.99", "오브 1200개"),
      Product(item4, GameProducts::item4(), "26.99", "오브 4000개"),
      Product(item5, GameProducts::item5(), "44.99", "오브 7600개"),
      Product(item6, GameProducts::item6(), "4.99", ""),
  };
  return rows;
}

std::optional<IAPProdcutItem> IAPProductstTable::GetItem(E_ITEMIAPType type) {
  return FirstRow([type](const IAPProdcutItem& row) { return row.GameIAPType == type; });
}

std::optional<IAPProdcutItem> IAPProductstTable::GetItem(std::string_view key) {
  return FirstRow(
      [key](const IAPProdcutItem& row) { return EqualsIgnoreCase(row.PurchaseID, key); });
}

void IAPProductstTable::UpdatePrice(const GProductPrice::Table& priceTable) {
  for (IAPProdcutItem& row : Rows()) {
    // Rows are matched by their full product id. One that the store did not mention keeps its
    // present price, and a store entry without a row adds none.
    const auto found = priceTable.find(row.PurchaseID);
    if (found == priceTable.end()) continue;
    row.Price = found->second.Price;
    row.LocalizedPrice = found->second.LocalizedPrice;
    // The currency has to change along with the price, because the two are shown together: "$"
    // with "0.99" must not become "$" with an amount in another currency.
    row.CurrencyType = found->second.CurrencyType;
  }
}

std::string IAPProductstTable::GetCurrencyTag(std::string_view c) {
  return TesseraPaymentMgr::GetCurrencyTag(c);
}

std::string GameProducts::item1() { return GameConsts::BUNDLE_ID() + ".item1"; }
std::string GameProducts::item2() { return GameConsts::BUNDLE_ID() + ".item2"; }
std::string GameProducts::item3() { return GameConsts::BUNDLE_ID() + ".item3"; }
std::string GameProducts::item4() { return GameConsts::BUNDLE_ID() + ".item4"; }
std::string GameProducts::item5() { return GameConsts::BUNDLE_ID() + ".item5"; }
// The suffix differs from the pattern of the other five, so an id can't be derived from the enum's
// name.
std::string GameProducts::item6() { return GameConsts::BUNDLE_ID() + ".fixed"; }

// An id that is not in the table gives false, just as a consumable one does, so false doesn't
// prove that the product exists. The comparison is exact, while GetItem() by key ignores letter
// case.
bool GameProducts::IsNoncosumable(std::string_view id) {
  const auto row = FirstRow([id](const IAPProdcutItem& item) { return item.PurchaseID == id; });
  return row && !row->IsConsumable;
}

}  // namespace plumtail
