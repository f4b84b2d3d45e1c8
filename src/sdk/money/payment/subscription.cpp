#include "sdk/money/payment/subscription.h"

#include <ranges>

#include "base/numbers.h"
#include "engine/clock.h"
#include "sdk/publisher/framework_utils.h"

namespace plumtail {
namespace {

template <typename T>
void TakeIfSameKind(const JsonValue& value, T& into) {
  if (const T* same = value.As<T>()) into = *same;
}

void TakeIfSameKind(const JsonValue& value, int& into) {
  const auto* number = value.As<int64_t>();
  if (number && std::in_range<int>(*number)) into = static_cast<int>(*number);
}

int64_t UnixMilliseconds(DateTime time) {
  return (time - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

}  // namespace

using namespace SubscriptionStates;

SubscriptionDetail::SubscriptionDetail(const std::string& pProductId,
                                       const AppleInAppPurchaseReceipt& receipt)
    : SubscriptionDetail(pProductId) {
  productId = receipt.productID;
  m_PurchaseDate = receipt.purchaseDate;
  purchaseDateTicks = static_cast<int64_t>(
      RoundHalfEven((m_PurchaseDate - DateTime::UnixEpoch()).TotalMilliseconds()));
  m_SubscriptionExpireDate = receipt.subscriptionExpirationDate;
  m_SubscriptionCancelDate = receipt.cancellationDate;

  if (receipt.productType == AppleInAppPurchaseReceipt::kAutoRenewing) {
    ReadRenewal(receipt);
  } else if (receipt.productType == AppleInAppPurchaseReceipt::kNonRenewing) {
    state = SUBSCRIPTION_CANCEL;
  } else {
    return;
  }
  transactionId = receipt.transactionID;
  originalTransactionId = receipt.originalTransactionIdentifier;
}

void SubscriptionDetail::ReadRenewal(const AppleInAppPurchaseReceipt& receipt) {
  const DateTime now = Clock::Get().UtcNow();
  const auto has_passed = [now](DateTime date) { return date.Ticks() > 0 && date < now; };
  const bool cancelled = has_passed(receipt.cancellationDate);
  const bool expired = has_passed(receipt.subscriptionExpirationDate);
  autoRenewing = !cancelled && !expired;
  introductoryPricePeriod = receipt.isIntroductoryPricePeriod == 1;
  freeTrial = receipt.isFreeTrial == 1;
  if (expired) {
    state = SUBSCRIPTION_EXPIRED;
  } else if (cancelled) {
    state = SUBSCRIPTION_CANCEL;
  } else if (receipt.subscriptionExpirationDate >= now) {
    state = SUBSCRIPTION_PURCHASED;
  }
}

DateTime SubscriptionDetail::GetPurchaseDate() const {
  if (purchaseDateTicks == 0) return m_PurchaseDate;
  if (purchaseDateTicks < UnixMilliseconds(DateTime(2000, 1, 1)) ||
      purchaseDateTicks > UnixMilliseconds(DateTime::Max())) {
    return {};
  }
  return DateTime::UnixEpoch() + TimeSpan(purchaseDateTicks * TimeSpan::kTicksPerMillisecond);
}

void SubscriptionDetail::UpdateState(int pState) {
  state = pState;
  autoRenewing = pState == SUBSCRIPTION_PURCHASED;
}

std::string SubscriptionDetail::ToJson() const { return FrameworkUtils::JsonSerialize(*this); }

bool SubscriptionDetail::FromJson(std::string_view json) {
  try {
    const JsonValue object = JsonValue::Parse(json);
    for (const JsonMember& member : object.Members()) {
      const auto take = [&](const auto& field) {
        if (member.name == field.name) TakeIfSameKind(member.value, this->*field.member);
      };
      std::apply([&](const auto&... fields) { (take(fields), ...); }, JsonFields());
    }
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

std::optional<SubscriptionDetail> SubscriptionResponseData::GetDetailByProductId(
    std::string_view productId) const {
  if (code != RESPONSE_OK) return std::nullopt;
  for (const SubscriptionDetail& detail : result | std::views::reverse) {
    if (detail.productId == productId) return detail;
  }
  return std::nullopt;
}

}  // namespace plumtail
