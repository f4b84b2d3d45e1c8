#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/enums.h"
#include "schema/enums.h"
#include "sdk/money/payment/payment_records.h"

namespace plumtail {

// Runs one purchase for the store window, and turns the store's answer into what the server wants
// to be told.
class IAP_Manager final : public Component {
 public:
  using PurchaseData = std::map<Enums::InAppData, std::string>;
  // A failure of any kind is (false, NONE, no data).
  using ResultHandler = Callback<bool, MarketTypes, const PurchaseData&>;

  // The handler is called even when this component has gone by then, so that a payment is never
  // lost. What it does to a screen must be guarded.
  void Purchase(const std::string& productId, ResultHandler resultHandler);

 private:
  static void OnPurchasePaid(const ResultHandler& handler, const std::string& answer);
  static void ProcessPurchase(const ResultHandler& handler,
                              const std::optional<RawPurchaseDetailInfo>& args);
  static void OnPurchaseFailed(const ResultHandler& handler, const std::string& id);
};

}  // namespace plumtail
