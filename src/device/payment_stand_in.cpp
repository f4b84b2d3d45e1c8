#include <map>
#include <memory>

#include "base/cipher.h"
#include "base/formats/json_value.h"
#include "base/log.h"
#include "base/receipt.h"
#include "base/text.h"
#include "device/device_sheet.h"
#include "device/package_files.h"
#include "device/publisher_stand_ins.h"
#include "device/served_class.h"
#include "engine/engine.h"
#include "engine/layout/layouts.h"
#include "engine/os/reachability.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

using Texts = std::map<std::string, std::string>;

constexpr char kCurrencySign[] = "$";
constexpr char kCurrencyCode[] = "USD";
constexpr char kChannel[] = "googleplay";
constexpr char kPaymentMethod[] = "pretend";
constexpr char kPaid[] = "9000";
constexpr char kFailed[] = "4000";
constexpr char kCancelled[] = "6001";

void Answer(const char* message, std::string text) {
  Stage::Get().Post("TesseraPaymentAndroidMgr", message, std::move(text));
}

void Refuse(const std::string& product_id, const char* code) {
  Answer("OnPurchaseFailedCallback", fmt::format("{},{}", product_id, code));
}

struct Product {
  std::string Price;
  std::string Title;  // A text's id.

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Price", &Product::Price}, JsonField{"Title", &Product::Title}};
  }
};

// A store that takes no money. Everything that it sells is used up, so it has nothing to restore.
class PretendStore {
 public:
  void SendPrices() {
    std::map<std::string, Texts> table;
    for (const auto& [id, product] : Products()) {
      table[id] = {{"ProductID", id},
                   {"Price", product.Price},
                   {"LocalizedPrice", kCurrencySign + product.Price},
                   {"CurrencyType", kCurrencySign}};
    }
    Answer("OnPriceGetCallback", WriteJson(table).ToString());
  }

  void Offer(const std::string& order_text) {
    const std::string id = Split(order_text, ',').front();
    if (!Products().contains(id)) return Refuse(id, kFailed);
    const Product& product = Products().at(id);
    // Never from the game's seed: the server takes each order number once.
    const std::string order = "PT-" + ToUpper(EncodeHex(SecureRandomBytes(8)));

    const Ref<DeviceSheet> sheet = DeviceSheet::Open("PaymentSheet");
    sheet->SetText("Product", Layouts::Get().find_text(product.Title));
    sheet->SetText("Price", kCurrencySign + product.Price);
    sheet->on_dismiss = [id] { Refuse(id, kCancelled); };
    sheet->CloseOnTap("ButtonPay", [this, order, id] { Pay(order, id); });
    Answer("OnRequestPurchaseCallback", Join({order, id, product.Price, kPaymentMethod}, ","));
  }

  // Empty for an order that was never paid.
  std::string RecordOf(const std::string& order) const {
    return paid_.contains(order) ? WriteJson(paid_.at(order)).ToString() : "";
  }

 private:
  // The package lists them by what follows the package id.
  const std::map<std::string, Product>& Products() {
    if (!products_.empty()) return products_;
    std::map<std::string, Product> listed;
    try {
      ReadJson(JsonValue::Parse(ReadPackageFile("store_products.json")), listed);
    } catch (const std::exception& error) {
      LogError("The store has no products: {}", error.what());
    }
    for (const auto& [suffix, product] : listed) {
      products_[Engine::Get().GetSettings().package_id + "." + suffix] = product;
    }
    return products_;
  }

  void Pay(const std::string& order, const std::string& id) {
    const std::string data = WriteJson(Texts{{"orderId", order}, {"productId", id}}).ToString();
    paid_[order] = {{"ChannelId", kChannel},
                    {"ProductId", id},
                    {"CpOrderNumber", order},
                    {"ChannelRawPrice", Products().at(id).Price},
                    {"ChannelRawCurrency", kCurrencyCode},
                    {"ChannelRawTransaction", MakeReceipt(order, id)},
                    {"ChannelRawSku", id},
                    {"ChannelRawPurchaseData", data},
                    {"ChannelRawSignature", EncodeBase64(Md5(data))}};
    Answer("OnProcessPurchaseCallback", Join({id, kPaid, order}, ","));
  }

  std::map<std::string, Product> products_;
  std::map<std::string, Texts> paid_;
};

}  // namespace

void InstallPaymentStandIn(Bridge& bridge) {
  using Arguments = const Bridge::Arguments&;
  const auto store = std::make_shared<PretendStore>();
  const auto served = ServedClass::InstanceOf(bridge, "com.quillon.vireobridge.VireoBridge");
  for (const char* method :
       {"InitPlugin", "SetEnvironment", "SaveInventory", "EnablePaymentSandbox"}) {
    served.Serve(method, [] {});
  }
  served.Serve("Login", [] { Answer("OnLoginComplete", ""); });
  served.Serve("GetNetworkAndIMEI", [] { return Reachability::IsReachable(); });
  served.Serve("GetPriceTable", [store] { store->SendPrices(); });
  served.Serve("PurchaseItem", [store](Arguments given) { store->Offer(given.at(0).Text()); });
  served.Serve("FindRawPurchaseDetailInfoByCpOrder",
               [store](Arguments given) { return store->RecordOf(given.at(0).Text()); });
  served.Serve("RestorePurchase", [] { Answer("OnRestoreCallback", "{}"); });
  served.Serve("GetSubscriptionDetails",
               [] { Answer("OnSubscriptionDetailResponse", R"({"code":0,"result":[]})"); });
  served.Serve("ShowAlartDialog",
               [](Arguments given) { ShowDeviceAlert(given.at(0).Text(), given.at(1).Text()); });
  served.Serve("ReadTextFileFromAssets",
               [](Arguments given) { return ReadPackageFile(given.at(0).Text()); });
}

}  // namespace plumtail
