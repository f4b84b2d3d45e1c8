/*
 * Holds subscription records and the field lists that tie them to JSON keys. A SubscriptionDetail
 * starts from a bare product id, or from an id together with an Apple receipt, and keeps its state
 * as a plain number from SubscriptionStates. A SubscriptionResponseData wraps a list of details
 * with an answer code, which decides whether a lookup by product id can find anything. Both name
 * their serialized members in JsonFields(), so a new member stays out of that list until it is
 * added there by hand.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/formats/json_value.h"

// What a store can tell of subscriptions. The game itself sells none.
namespace plumtail {

namespace SubscriptionStates {
constexpr int SUBSCRIPTION_UNAVAILABLE = 0;
constexpr int SUBSCRIPTION_PURCHASED = 1;
constexpr int SUBSCRIPTION_CANCEL = 2;
constexpr int SUBSCRIPTION_IN_GRACE_PERIOD = 3;
// The numbers are not contiguous: 13 follows 3, so neither a range check nor an array indexed by
// state fits them. The JSON field "state" holds the same numbers, so renumbering would change the
// meaning of JSON written earlier.
constexpr int SUBSCRIPTION_EXPIRED = 13;
}  // namespace SubscriptionStates

struct AppleInAppPurchaseReceipt {
  static constexpr int kNonRenewing = 2;
  static constexpr int kAutoRenewing = 3;

  int quantity = 0;
  std::string productID;
  std::string transactionID;
  std::string originalTransactionIdentifier;
  DateTime purchaseDate;
  DateTime originalPurchaseDate;
  DateTime subscriptionExpirationDate;
  DateTime cancellationDate;
  int isFreeTrial = 0;
  // The default 0 is neither kNonRenewing nor kAutoRenewing, so an unfilled receipt claims neither
  // kind.
  int productType = 0;
  int isIntroductoryPricePeriod = 0;
};

class SubscriptionDetail {
 public:
  SubscriptionDetail() = default;
  // Both ids start equal, and UpdateSku() later changes `sku` alone. The other members keep their
  // defaults, so the state is SUBSCRIPTION_UNAVAILABLE until something sets it.
  explicit SubscriptionDetail(const std::string& pProductId)
      : productId(pProductId), sku(pProductId) {}
  SubscriptionDetail(const std::string& pProductId, const AppleInAppPurchaseReceipt& receipt);

  std::string productId;
  std::string sku;
  std::string transactionId;
  std::string originalTransactionId;
  int state = SubscriptionStates::SUBSCRIPTION_UNAVAILABLE;
  bool autoRenewing = false;
  bool freeTrial = false;
  bool introductoryPricePeriod = false;
  // Milliseconds since 1970, despite the name.
  int64_t purchaseDateTicks = 0;

  // The minimum date for one before the year 2000, or beyond the calendar.
  DateTime GetPurchaseDate() const;
  DateTime GetSubscriptionExpireDate() const { return m_SubscriptionExpireDate; }
  DateTime GetSubscriptionCancelDate() const { return m_SubscriptionCancelDate; }
  const std::string& GetProductId() const { return productId; }
  bool IsAutoRenewing() const { return autoRenewing; }
  // Goes by the state alone and looks at no date. A cancelled subscription (2) or one in its grace
  // period (3) is not expired here.
  bool IsExpired() const { return state == SubscriptionStates::SUBSCRIPTION_EXPIRED; }

  void UpdateSku(std::string pSku) { sku = std::move(pSku); }
  void UpdateState(int pState);

  std::string ToJson() const;
  // Takes the members that have the right kind of value. False for anything but an object.
  bool FromJson(std::string_view json);

  // The strings are the JSON keys, so a member can be renamed in C++ without changing the format
  // as long as its string stays. The private DateTime members are not listed; purchaseDateTicks is
  // the one date that is.
  static constexpr auto JsonFields() {
    using T = SubscriptionDetail;
    return std::tuple{JsonField{"productId", &T::productId},
                      JsonField{"sku", &T::sku},
                      JsonField{"transactionId", &T::transactionId},
                      JsonField{"originalTransactionId", &T::originalTransactionId},
                      JsonField{"state", &T::state},
                      JsonField{"autoRenewing", &T::autoRenewing},
                      JsonField{"freeTrial", &T::freeTrial},
                      JsonField{"introductoryPricePeriod", &T::introductoryPricePeriod},
                      JsonField{"purchaseDateTicks", &T::purchaseDateTicks}};
  }

 private:
  void ReadRenewal(const AppleInAppPurchaseReceipt& receipt);

  DateTime m_PurchaseDate;
  DateTime m_SubscriptionExpireDate;
  DateTime m_SubscriptionCancelDate;
};

struct SubscriptionResponseData {
  static constexpr int RESPONSE_OK = 0;

  // Starts as a success, so a default response reads as a good answer with no subscriptions in it.
  int code = RESPONSE_OK;
  std::vector<SubscriptionDetail> result;

  // The last of that product; none when the answer is not RESPONSE_OK.
  std::optional<SubscriptionDetail> GetDetailByProductId(std::string_view productId) const;

  static constexpr auto JsonFields() {
    using T = SubscriptionResponseData;
    return std::tuple{JsonField{"code", &T::code}, JsonField{"result", &T::result}};
  }
};

}  // namespace plumtail
