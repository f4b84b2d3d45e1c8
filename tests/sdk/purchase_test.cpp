#include "base/text.h"
#include "net/calls/ajax_store.h"
#include "net/calls/ajax_update_game_data.h"
#include "sdk/money/game_iap_manager.h"
#include "sdk/money/iap_manager.h"
#include "sdk/money/payment/android_payment.h"
#include "sdk/money/payment/test_store.h"
#include "sdk/publisher/host.h"
#include "sdk/sdk_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kStars = "example.plumtail.item1";
// The node that covers the screen while a purchase waits. If it stayed, the player could touch
// nothing.
constexpr char kOverlay[] = "_Tesseras_ModelWait";

class PurchaseTest : public SdkTest {
 protected:
  // As the store window does.
  void BuyAndBook() {
    front->Purchase(kStars, [this](bool ok, MarketTypes market, const auto& data) {
      // A failed payment adds one false outcome and books nothing. A paid one keeps its receipt,
      // for a test to book again, and adds its outcome only when the server answers.
      if (!ok) return outcomes.push_back(false);
      paid = data;
      Ajax_Store::BuyCashItem(market, kStars, 30, 99, data, Done());
    });
  }

  int StarsOnServer() {
    // An impossible balance, so the number returned must have come from the server and not from
    // what the client remembered.
    main.User.Cash = -1;
    Ajax_UpdateGameData::SyncCurrency(Done());
    EXPECT_TRUE(Outcome());
    return main.User.Cash;
  }

  // Callbacks that add to one list, each with its own prefix, show which of them was called and in
  // what order.
  PaymentCallback Hear(std::string prefix) {
    return [this, prefix](const std::string& message) { heard.push_back(prefix + message); };
  }
  void Buy(const std::string& who = "") {
    GameIAPManager::BuyItem(kStars, Hear(who + "paid:"), Hear(who + "failed:"));
    player.Wait(0.3);
  }
  // Sends a message to the payment node by name, which is the way the platform's answers arrive.
  void Answer(const char* message, std::string text) {
    Post(TesseraPaymentAndroidMgr::kNodeName, message, std::move(text));
  }

  Ref<IAP_Manager> front = CreateNode("Store")->Add<IAP_Manager>();
  IAP_Manager::PurchaseData paid;
  std::vector<std::string> heard;
};

TEST_F(PurchaseTest, APaymentIsBookedOnceEvenWhenTheStoreWindowHasGone) {
  StartPublisher();
  LogIn();
  const int before = StarsOnServer();
  BuyAndBook();
  player.Until("PaymentSheet/Notice", "No real money moves");
  player.Expect("PaymentSheet/Price", "$0.99");
  // The window that asked is destroyed while the sheet is still open. The payment must be booked
  // even so.
  front->Destroy();
  player.Tap("ButtonPay");
  // Earlier steps have already added their outcomes and the list is not cleared, so the booking is
  // the fourth.
  player.Until([&] { return outcomes.size() == 4; }, "the booking");
  EXPECT_TRUE(outcomes.back());
  player.Absent(kOverlay);

  // Presents the same receipt again. The server has to refuse it, and the balance has risen by 30
  // and not by 60.
  Ajax_Store::BuyCashItem(MarketTypes::GOOGLE, kStars, 30, 99, paid, Done());
  EXPECT_FALSE(Outcome());
  EXPECT_EQ(StarsOnServer(), before + 30);

  EXPECT_TRUE(WasLogged("payOrder " + kStars + " for 99 hundredths"));
  EXPECT_TRUE(WasLogged("Attribution: bought " + kStars + " for 0.99 USD"));
  // The receipt's token and signature are proof of payment, so they must not reach the log.
  EXPECT_FALSE(WasLogged(paid.at(Enums::InAppData::Token)));
  EXPECT_FALSE(WasLogged(paid.at(Enums::InAppData::AOS_Signature)));
  EXPECT_FALSE(WasLogged("DEVELOPMENTKEY"));
}

TEST_F(PurchaseTest, ACancelledOneBooksNothing) {
  StartPublisher();
  LogIn();
  const int before = StarsOnServer();
  for (const bool by_key : {false, true}) {
    // Cleared for each round, so that exactly one false shows the cancelling was reported once.
    outcomes.clear();
    BuyAndBook();
    player.Until("PaymentSheet");
    by_key ? player.Back() : player.Tap("PaymentSheet/ButtonClose");
    player.Wait(1);
    EXPECT_THAT(outcomes, ElementsAre(false));
    player.Absent(kOverlay);
    // Cancelling is the player's own choice, so no failure dialog may follow.
    player.Absent(kFailureDialog);
  }
  EXPECT_EQ(StarsOnServer(), before);
}

TEST_F(PurchaseTest, WhatCannotReachTheStoreFailsAndLeavesItFree) {
  ExpectLoggedError("[TesserasPaymentMgr] ERROR : Please SetEnvironment first.");
  // Comes before the start on purpose: without an environment the purchase has to fail at once
  // with a message.
  Buy();
  StartPublisher();
  const auto& orders = Spy(kStore, "PurchaseItem");
  // An empty and an unknown product both fail before these calls return, as nothing waits for them
  // here.
  front->Purchase("", Done());
  front->Purchase("example.plumtail.moon", Done());
  EXPECT_THAT(outcomes, ElementsAre(false, false));

  // The phone's store asks whether the network reaches out, and so does a restore.
  Reachability::assumed = false;
  Buy();
  const auto& restores = Spy(kStore, "RestorePurchase");
  TesseraPaymentAndroidMgr::Instance().RestorePurchases([](const auto&) {});
  EXPECT_THAT(restores, IsEmpty());
  Reachability::assumed = true;

  // Now the network is there but the store's own check says no, which gives the same error. When
  // that check throws instead, the error's text is passed on.
  Spy(kStore, "GetNetworkAndIMEI", false);
  Buy();
  Break(kStore, "GetNetworkAndIMEI");
  ExpectLoggedError("out of order");
  Buy();
  Spy(kStore, "GetNetworkAndIMEI", true);
  GameChannelFacade::BuyItem("moon", true, {}, Hear("failed:"));
  player.Wait(0.3);
  EXPECT_THAT(heard, ElementsAre("failed:error: Please SetEnvironment first.",
                                 "failed:Network Error", "failed:Network Error",
                                 "failed:out of order", "failed:Item not avaliable."));
  player.Absent(kOverlay);

  GameIAPManager::BuyItem(ToUpper(kStars), {}, {});
  player.Wait(0.3);
  // Of all these attempts only the last reached the store. It was asked for in capitals and
  // ordered under the product's own spelling.
  EXPECT_THAT(orders, ElementsAre(ElementsAre(Join({kStars, kStars, kStars, "true", ""}, ","))));
  // The order is never answered here, so the overlay is still up and takes the touch.
  EXPECT_EQ(Stage::Get().HitTest({300, 500})->name, kOverlay);
}

TEST_F(PurchaseTest, OnlyTheSuccessCodeWithAnOrderForAKnownProductPays) {
  StartPublisher();
  Spy(kStore, "PurchaseItem");
  // An answer reads product, code, order number, and may go on. Only code 9000 with an order
  // number and a known product pays. The callback gets the whole text in either case.
  for (const auto& [answer, end] : {std::pair{kStars + ",9000,7,more", "paid:"},
                                    {kStars + ",9000", "failed:"},
                                    {kStars + ",8000,7", "failed:"},
                                    {"moon,9000,7", "failed:"},
                                    {"", "failed:"}}) {
    Buy();
    Answer("OnProcessPurchaseCallback", answer);
    // Emptied for the next case. Each purchase can start only because the one before has ended and
    // freed the store.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(end + answer));
  }
}

TEST_F(PurchaseTest, NeitherASecondPurchaseNorABrokenTrackerTakesThePaymentAway) {
  StartPublisher();
  const auto& orders = Spy(kStore, "PurchaseItem");
  // The report of the payment throws. That must be logged and must not keep the buyer from getting
  // what was paid for.
  Break("plumtail.Analytics", "payOrder");
  ExpectLoggedError("out of order");
  Buy("first ");
  // Made while the first still waits. It neither reaches the store nor takes over the first one's
  // callback.
  Buy("second ");
  Answer("OnRequestPurchaseCallback", "7," + kStars + ",,card");
  Answer("OnProcessPurchaseCallback", kStars + ",9000,7");
  // The same answer again finds no waiting purchase and must not pay twice.
  Answer("OnProcessPurchaseCallback", kStars + ",9000,7");
  EXPECT_EQ(orders.size(), 1u);
  EXPECT_THAT(heard, ElementsAre("first paid:" + kStars + ",9000,7"));
  player.Absent(kOverlay);
}

TEST_F(PurchaseTest, TheTableTakesTheStoresPricesWhoeverAsked) {
  Spy(kStore, "GetPriceTable");
  StartPublisher();
  GameIAPManager::RequestNetworkPrice([this] { heard.push_back("replaced"); });
  // A new request takes the place of the waiting one, so only the later callback hears the table.
  GameChannelFacade::RequestNetworkPrice([this](const auto&) { heard.push_back("last"); });
  Answer("OnPriceGetCallback", R"({"example.plumtail.item1":{"Price":1.5,"CurrencyType":"eur"},
      "EXAMPLE.PLUMTAIL.ITEM2":{"Price":"7"}, "example.plumtail.item3":null})");
  EXPECT_THAT(heard, ElementsAre("last"));
  EXPECT_EQ(GameIAPManager::GetPriceLabelByIndex(0), "€1.5 eur");
  // The entry in capitals without a currency and the null entry both leave the built-in prices as
  // they were.
  EXPECT_EQ(IAPProductstTable::GetItem(E_ITEMIAPType::item2)->Price, "3.99");
  EXPECT_EQ(IAPProductstTable::GetItem(E_ITEMIAPType::item3)->Price, "8.99");
  EXPECT_THROW(GameIAPManager::GetPriceLabelByIndex(6), std::out_of_range);
}

TEST_F(PurchaseTest, TheStandInChargesWhatTheStoreTableBooks) {
  StartPublisher();
  const Rows rows = TranslatedRows("store", "price_type", "iap");
  // Equal sizes make sure that no product stands in only one of the two tables, since the loop
  // walks just the server's.
  ASSERT_EQ(rows.size(), TesseraPaymentMgr::PriceDict.size());
  for (const Row& row : rows) {
    const std::string price = TesseraPaymentMgr::GetLocalPrice(row["iap_id"]).Price;
    // Taking out the point turns "0.99" into "099", which reads as 99 hundredths, without any
    // rounding. It relies on prices written with two decimals.
    EXPECT_EQ(std::stoi(Replace(price, ".", "")), std::stoi(row["price_count"])) << price;
  }
}

TEST_F(PurchaseTest, ARestoreComesLateAndCountsOnlyTrue) {
  StartPublisher();
  const auto& restores = Spy(kStore, "RestorePurchase");
  const auto& saves = Spy(kStore, "SaveInventory");
  GameIAPManager::RestorePurchase([this](const auto& ids) { heard = ids; });
  player.Wait(0.4);
  // The request is delayed: after 0.4 seconds the store has not been asked. The further 0.2 let it
  // go out, so that the answer finds someone waiting.
  EXPECT_THAT(restores, IsEmpty());
  player.Wait(0.2);
  Answer("OnRestoreCallback", R"({"z":"true","b":"True","c":null,"a":"true"})");
  // Only the exact text "true" counts, not "True" or null. The products keep the order in which
  // the answer lists them, and both are saved in one call.
  EXPECT_THAT(heard, ElementsAre("z", "a"));
  EXPECT_EQ(saves.size(), 1u);
}

TEST_F(PurchaseTest, AwayFromAndroidNoPurchaseHasAnOrderNumber) {
  StartPublisher();
  // Switched only after the start, when the payment environment is already set up.
  Host::platform = HostPlatform::Desktop;
  ExpectLoggedError("没找到transaction id");
  front->Purchase(kStars, Done());
  EXPECT_FALSE(Outcome());
}

TEST_F(PurchaseTest, TheTestStoreAsksInADialog) {
  TesseraPaymentPCStubMgr& store = TesseraPaymentPCStubMgr::Instance();
  store.AddProducts({"hat", E_GameStoreConsumable::NonConsumable});
  const auto buy = [&](const char* id) {
    store.BuyConsumable(GameStorePurchaserOptions::For(id, false, Hear("paid:"), Hear("failed:")));
  };
  for (const char* button : {"ButtonOK", "ButtonCancel"}) {
    buy("hat");
    player.Until("DialogMessage", "Buy hat ?");
    Shot("sdk-test-store");
    player.Tap(button);
    player.Absent("DialogPanel");
  }
  // An unknown product fails immediately and opens no dialog.
  buy("moon");
  EXPECT_THAT(heard, ElementsAre("paid:", "failed:", "failed:product not found"));

  // Such a message can only be misrouted. It throws, and the engine logs it and goes on.
  EXPECT_THROW(store.Owner().Send("OnProcessPurchaseCallback", "hat,1,7"), std::logic_error);
  ExpectLoggedError("OnRestoreCallback is not implemented: it came to the test store");
  EXPECT_FALSE(store.Safely([&] { store.Owner().Send("OnRestoreCallback", "{}"); }));
  player.Step();
  EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(PurchaseTest, DamagedMessagesNeverEscapeTheirHandlers) {
  StartPublisher();
  Spy(kStore, "GetSubscriptionDetails");
  ExpectLoggedError("The price table cannot be read");
  TesseraPaymentAndroidMgr& store = TesseraPaymentAndroidMgr::Instance();
  // Leaves a restore waiting, so that a damaged answer finds a callback to run.
  store.RestorePurchases([](const auto&) {});
  const auto read_dates = [](const std::optional<SubscriptionResponseData>& answer) {
    // The sound text has the largest 64-bit number as its ticks, so turning it into a date must
    // cope with values beyond any real date.
    if (answer && !answer->result.empty()) answer->result[0].GetPurchaseDate();
  };
  for (const auto& [message, sound] :
       {std::pair{"OnRequestPurchaseCallback", "7," + kStars + ",1,card"},
        {"OnPriceGetCallback", R"({"example.plumtail.item1":{"Price":"9e37","CurrencyType":"$"}})"},
        {"OnProcessPurchaseCallback", kStars + ",9000,7"},
        {"OnRestoreCallback", R"({"a":"true","b":null})"},
        {"OnSubscriptionDetailResponse",
         R"({"code":0,"result":[{"state":1,"purchaseDateTicks":9223372036854775807},null]})"}}) {
    for (const std::string& text : Damaged(sound, 150)) {
      // Asked again before each text, because an answer may use up the waiting callback.
      store.GetSubscriptionDetails(read_dates);
      EXPECT_NO_THROW(store.Owner().Send(message, text)) << text;
    }
  }
  // A hundred thousand open brackets would exhaust the stack of a reader that calls itself for
  // each level without a limit.
  EXPECT_NO_THROW(store.Owner().Send("OnPriceGetCallback", std::string(100'000, '[') + "{}"));
}

TEST_F(PurchaseTest, AReceiptsDatesGiveTheSubscriptionsState) {
  using namespace SubscriptionStates;
  const DateTime past = player.UtcNow().AddDays(-1);
  const DateTime future = player.UtcNow().AddDays(1);
  // An expiry in the past outweighs a cancellation. Before expiry, a cancelled type 3 counts as
  // cancelled, as does type 2 without any such date. Type 3 renews unless it has a cancellation
  // date, even when it has no expiry and its state is unavailable.
  const struct {
    int type;
    DateTime expires, cancelled;
    int state;
    bool renews;
  } cases[] = {{3, future, {}, SUBSCRIPTION_PURCHASED, true},
               {3, future, past, SUBSCRIPTION_CANCEL, false},
               {3, past, past, SUBSCRIPTION_EXPIRED, false},
               {3, {}, {}, SUBSCRIPTION_UNAVAILABLE, true},
               {2, future, {}, SUBSCRIPTION_CANCEL, false},
               {1, future, {}, SUBSCRIPTION_UNAVAILABLE, false}};
  for (const auto& c : cases) {
    const SubscriptionDetail detail("sku", {.purchaseDate = past,
                                            .subscriptionExpirationDate = c.expires,
                                            .cancellationDate = c.cancelled,
                                            .productType = c.type});
    EXPECT_EQ(std::pair(detail.state, detail.autoRenewing), std::pair(c.state, c.renews));
    EXPECT_EQ(detail.GetPurchaseDate(), past);
  }
}

TEST(SubscriptionTest, JsonGivesOnlyMembersOfTheRightKind) {
  SubscriptionDetail detail("tea");
  EXPECT_FALSE(detail.FromJson("[]"));
  // The sku is a number and the trial flag a text, so both are passed over and keep their old
  // values. The state and the ticks are taken, and the call still succeeds.
  EXPECT_TRUE(detail.FromJson(R"({"state":13,"sku":5,"freeTrial":"true","purchaseDateTicks":9})"));
  EXPECT_EQ(detail.ToJson(),
            R"({"productId":"tea","sku":"tea","transactionId":"","originalTransactionId":"",)"
            R"("state":13,"autoRenewing":false,"freeTrial":false,"introductoryPricePeriod":false,)"
            R"("purchaseDateTicks":9})");
  EXPECT_EQ(detail.GetPurchaseDate(), DateTime());

  SubscriptionResponseData answer{.result = {SubscriptionDetail("tea"), detail}};
  EXPECT_TRUE(answer.GetDetailByProductId("tea")->IsExpired());
  // With a code other than 0 the answer counts as failed, and its details are not given out
  // although they are still there.
  answer.code = 1;
  EXPECT_FALSE(answer.GetDetailByProductId("tea"));
}

TEST(AndroidConfigTest, WhatATextLeavesOutKeepsItsDefault) {
  AndroidConfig android;
  android.ReadConfig("\xEF\xBB\xBF{\"ACTIVE_WXPAY\":false,\"SUB_CHANNEL_ID\":\"7\"}");
  EXPECT_EQ(android.Config.SUB_CHANNEL_ID, "7");
  // One flag was set to false and the other not mentioned, so the latter keeps its default of
  // true.
  EXPECT_TRUE(android.Config.ACTIVE_ALIPAY && !android.Config.ACTIVE_WXPAY);
  // Text without any JSON is no error. Every setting goes back to its default, so nothing stays
  // from the earlier read. Text that opens a brace and then breaks off its syntax throws.
  android.ReadConfig("no settings");
  EXPECT_TRUE(android.Config.ACTIVE_WXPAY);
  EXPECT_THROW(android.ReadConfig("{oops}"), FormatError);
}

}  // namespace
}  // namespace plumtail
