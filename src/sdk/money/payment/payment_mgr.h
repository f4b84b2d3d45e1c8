#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/money/payment/payment_records.h"
#include "sdk/money/payment/subscription.h"
#include "sdk/publisher/singleton.h"

namespace plumtail {

struct LoginCallback {
  Callback<const std::string&> OnLoginComplete;
  Callback<const std::string&> OnLoginFailed;
};

// What every store offers.
class IPaymentMgr {
 public:
  using Products = std::map<std::string, GameStoreProduct>;
  using RestoreCallback = Callback<const std::vector<std::string>&>;
  using SubscriptionCallback = Callback<const std::optional<SubscriptionResponseData>&>;

  virtual ~IPaymentMgr() = default;

  virtual void Init(Callback<> onInitCallback) = 0;
  virtual void Login(LoginCallback pLoginCallback) = 0;
  // A known id keeps its first registration.
  virtual void AddProducts(const GameStoreProduct& product) = 0;
  virtual void SetEnvironment() = 0;
  virtual void BuyConsumable(GameStorePurchaserOptions option) = 0;
  virtual void RefreshRecipt() {}
  virtual void RestorePurchases(RestoreCallback p) = 0;
  virtual void EnablePaymentSandbox(bool value) = 0;
  virtual void GetPriceTable(Callback<const std::string&> onPriceTableGetcallback) = 0;
  virtual void GetSubscriptionDetails(SubscriptionCallback callback) = 0;
  virtual std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
      const std::string& cpOrderNo) = 0;
  virtual Products GetProductDictionary() = 0;
};

// The front of the payment layer. It keeps the products and their prices, covers the screen while
// a purchase runs, and leaves the rest to the Android bridge. Before Init, Login, SetEnvironment,
// GetPriceTable and GetSubscriptionDetails throw std::logic_error, and the others do nothing.
class TesseraPaymentMgr final : public SingletonMono<TesseraPaymentMgr>, public IPaymentMgr {
 public:
  // The store's prices. Answers add to them and never remove any.
  static inline GProductPrice::Table PriceDict;
  // Called for every answer with prices, whoever asked for it.
  Callback<> on_prices;

  void Init(Callback<> onInitAction) override;
  void Login(LoginCallback pLoginCallback) override;
  void AddProducts(const GameStoreProduct& product) override;
  void SetEnvironment() override;
  void BuyConsumable(GameStorePurchaserOptions option) override;
  void RefreshRecipt() override;
  void RestorePurchases(RestoreCallback p) override;
  void EnablePaymentSandbox(bool value) override;
  void GetPriceTable(Callback<const std::string&> onPriceTableGetcallback) override;
  void GetSubscriptionDetails(SubscriptionCallback callback) override;
  std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(
      const std::string& cpOrderNo) override;
  Products GetProductDictionary() override;

  Routine BuyProduct(GameStorePurchaserOptions opt);
  void BuyProduct(const std::string& productID, PaymentCallback successCallback,
                  PaymentCallback failCallback);
  // Shows or hides the overlay.
  void Wait(bool b);
  Routine CallOnDelay(float time, Callback<> evt);

  // For the stores, which all keep their products here. `store` names the caller in the log.
  void Register(const GameStoreProduct& product, std::string_view store);
  const Products& ProductDictionary() const { return products_; }

  static GProductPrice GetLocalPrice(const std::string& productId);
  static std::string GetCurrencyTag(std::string_view CurrencyType);

 private:
  IPaymentMgr& Platform() const;
  bool CheckEnvironment(const PaymentCallback& fail) const;

  Ref<Component> platformPayMgr;
  Ref<Node> m_modelWait;
  bool bIsEnvSet = false;
  Products products_;
};

// The payment layer in a few plain calls.
namespace GameChannelFacade {
void Init(Callback<> onComplete);
void SetAllProductsInfo(const std::vector<GameStoreProduct>& products);
void Login(LoginCallback callback);
void Login(Callback<const std::string&> onSuccess, Callback<const std::string&> onFail);
void RequestNetworkPrice(Callback<const std::string&> onDoneAction);
void BuyItem(const std::string& productId, bool isConsumable, PaymentCallback success,
             PaymentCallback fail);
void RestorePurchase(IPaymentMgr::RestoreCallback onDoneAction);
std::string GetCurrencyTag(std::string_view tag);
}  // namespace GameChannelFacade

}  // namespace plumtail
