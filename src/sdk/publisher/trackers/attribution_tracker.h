#pragma once

#include <string>

#include "sdk/publisher/trackers/tracker_template.h"

namespace plumtail {

// The install-attribution service's client.
class AttributionClient {
 public:
  // With the key that ships with the game.
  AttributionClient();

  void Connect() const;
  void SendEvent(const std::string& name) const;

  struct Transaction {
    std::string product;
    std::string currency;
    int quantity = 1;
    double unit_price = 0;
    std::string transaction_id;
    std::string receipt;
    std::string signature;
  };
  void SendTransaction(const Transaction& transaction) const;

 private:
  std::string api_key;
};

// Tells the attribution service of every start, return and paid purchase.
class TesserasTrackerTenjin final : public TesserasTrackerTemplate {
 public:
  void Init() override;
  std::string GetChannelID() override { return "googleplay"; }
  void OnRecordPurchaseSuccess(const PurchaseReport& report) override;
};

}  // namespace plumtail
