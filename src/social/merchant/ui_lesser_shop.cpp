/*
 * Shows the merchant's stall and sells its boxes and picks. A tap leads to one of the Offer
 * methods, which turns away what is already sold; after a question or a video, Prepare holds the
 * purchase back for a moment, and Buy sends it to the server. Success marks the offer in the saved
 * visit and shows the goods, and closing that result redraws the stall from the same record. The
 * window keeps no sold flags of its own.
 */
#include "social/merchant/ui_lesser_shop.h"

#include "base/log.h"
#include "base/numbers.h"
#include "collection/trip/video_offer.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/motion/skeleton_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/items/item_display.h"
#include "net/calls/ajax_store.h"
#include "social/store/purchase_steps.h"
#include "ui/interface_manager.h"
#include "ui/views/shopkeeper.h"

namespace plumtail {
namespace {

constexpr SettingId kRandomPrice{"lesser_random_price"};
constexpr SettingId kFigure{"lesser_spine"};
constexpr SettingId kSkin{"lesser_skin"};

constexpr TextId kTimeLeft{"17"};
constexpr TextId kStayOver{"18"};
constexpr TextId kSoldOut{"19"};
constexpr TextId kFree{"35"};
constexpr TextId kBoxQuestion{"50"};
constexpr TextId kPickQuestion{"51"};

constexpr std::string_view kBoxWeight = "lesser_prob";
constexpr std::string_view kFinished = "Finished";
constexpr int kPicks = LesserShop::kOfferCount;
// Stands for the box where an index of a pick is expected, so it must be told apart before any
// array is indexed.
constexpr int kRandomBox = -1;
constexpr double kSecondsBeforeBuying = 0.5;

LesserShop& Visit() { return MainSystem::Instance().LesserShopData; }

SpritePtr Icon(std::string_view name) { return MainSystem::Instance().SpriteIcons(name); }

// Needs an index from 0 to kPicks - 1. ShowPick looks the item up with Find first and hides the
// slot when the table lacks it.
const Row& PickedItem(int index) { return Db().DB_ItemByID[Visit().ShopItemID[index]]; }

int DrawBoxItem() {
  // The item is drawn here by weight, and its id goes to the server with the purchase. ShowBoxes
  // hides both boxes when no row has weight, so that there is something to draw whenever they can
  // be tapped.
  return ParseInt(MainSystem::Get_ProbValue(Db().DB_LesserItemList, "id", kBoxWeight));
}

// True when that pick, or the random box, is still for sale. Otherwise it says so.
bool CheckBuy(int index) {
  const bool bought = index == kRandomBox ? Visit().RandomItemBuy : Visit().ShopItemBuy[index];
  if (bought) Ui().OpenDialogue(Text(kSoldOut));
  return !bought;
}

}  // namespace

void Interface_Manager::OpenLesserShop(Callback<> done) {
  Push<UI_Lesser_Shop>("LesserShop")->ShowLesserShop(std::move(done));
}

void UI_Lesser_Shop::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  Handle("OnClick_BuyItem", [this](const std::string& type) { OnClick_BuyItem(type); });
}

void UI_Lesser_Shop::DestoryUI() {
  // The handler is a member of this window, so it is called before the window is destroyed. The
  // merchant on the map relies on it to resume his cycle.
  Call(resultHandler_);
  Destroy();
}

// --- The stall

void UI_Lesser_Shop::ShowLesserShop(Callback<> closed) {
  resultHandler_ = std::move(closed);
  // Read once per opening, so that the price on the box is also the price charged.
  randomPrice_ = SettingInt(kRandomPrice);
  // The stall stays hidden until the shopkeeper's figure is loaded; UpdateLesserShopUI shows it
  // again.
  Find("mainPanel")->SetActive(false);
  LoadShopkeeper(*Find<SkeletonView>("spineLesserPanda"), kFigure, kSkin,
                 [this] { SpineAssetLoaded(); });
}

void UI_Lesser_Shop::SpineAssetLoaded() {
  PlaySE("lesser_bell");
  UpdateLesserShopUI();
  ScaleIn();
  CountDown();
}

void UI_Lesser_Shop::UpdateLesserShopUI() {
  ShowBoxes();
  for (int index = 0; index < kPicks; ++index) ShowPick(index);
  Find("mainPanel")->SetActive(true);
}

void UI_Lesser_Shop::ShowBoxes() {
  if (!HasWeight(Db().DB_LesserItemList, kBoxWeight)) {
    LogWarning("The merchant has nothing to put in his boxes");
    return Find("Boxes")->SetActive(false);
  }
  UpdateItemSlot(*Find("buttonRandomItem"), Icon("lesser_box"), Icon("heart"),
                 std::to_string(randomPrice_), Visit().RandomItemBuy);
  const bool has_pass = MainSystem::Instance().isFixedPrice;
  // A holder of the fixed price pass sees another box and the word for free, matching
  // OfferVideoBox, which skips the video for them. There is no price icon in either case.
  UpdateItemSlot(*Find("buttonVideoRewardItem"),
                 Icon(has_pass ? "lesser_box_vip" : "lesser_box_ads"), nullptr,
                 has_pass ? Text(kFree) : VideoButtonText(), Visit().VedioReward);
}

void UI_Lesser_Shop::ShowPick(int index) {
  Node& slot = *Find(Format("buttonsLesserPick{0}", index));
  if (!Db().DB_ItemByID.Find(Visit().ShopItemID[index])) {
    LogWarning("The merchant no longer has the item {}", Visit().ShopItemID[index]);
    return slot.SetActive(false);
  }
  const Row& item = PickedItem(index);
  slot.Find<Label>("TextName")->SetText(item["name"]);
  UpdateItemSlot(slot, Icon(item["sprite"]), Icon(item["lesser_price_type"]), item["lesser_price"],
                 Visit().ShopItemBuy[index], item.Int("id"));
}

void UI_Lesser_Shop::UpdateItemSlot(const Node& slot, SpritePtr itemIcon, SpritePtr priceIcon,
                                    const std::string& price, bool bought,
                                    std::optional<int> haveItemID) {
  slot.Find<Image>("ImageItem")->SetSprite(std::move(itemIcon));
  // The test has to come before the next line, which moves the pointer away and leaves it null.
  slot.Find("ImagePriceIcon")->SetActive(priceIcon != nullptr);
  slot.Find<Image>("ImagePriceIcon")->SetSprite(std::move(priceIcon));
  slot.Find<Label>("TextPrice")->SetText(price);
  slot.Find("ImageBuy")->SetActive(bought);
  Label& have = *slot.Find<Label>("TextHaveCount");
  // The boxes pass no id, because their content is not known before the purchase, and so show no
  // owned count.
  have.SetActive(haveItemID.has_value());
  if (haveItemID) have.SetText(OwnedText(MainSystem::Instance().ItemCount(*haveItemID)));
}

Routine UI_Lesser_Shop::CountDown() {
  const Ref<Label> textStayTimer = Find<Label>("textStayTimer");
  // Only the text changes when the time runs out. The window stays open, and its offers can still
  // be bought.
  while (Now() < Visit().StayTime) {
    const TimeSpan left = Visit().StayTime - Now();
    textStayTimer->SetText(Text(kTimeLeft, left.Hours(), left.Minutes(), left.Seconds()));
    co_await Seconds(1);
  }
  textStayTimer->SetText(Text(kStayOver));
}

// --- Asking

void UI_Lesser_Shop::OnClick_BuyItem(std::string_view type) {
  PlaySE("touch");
  if (type == "random") return OfferRandomBox();
  if (type == "ads") return OfferVideoBox();
  // "item2" gives index 1 and "item3" index 2, as the names count from one and the offers from
  // zero.
  OfferPick(type == "item2" ? 1 : type == "item3" ? 2 : 0);
}

void UI_Lesser_Shop::OfferRandomBox() {
  if (CheckBuy(kRandomBox)) Confirm(Text(kBoxQuestion), [this] { OnCompleteRandomItemBuy(); });
}

void UI_Lesser_Shop::OfferVideoBox() {
  if (Visit().VedioReward) return;
  const auto earned = [this] { ResultShowADsResult(kFinished); };
  // With the pass the reward counts as earned at once, and goes through the same steps as after a
  // finished video.
  if (MainSystem::Instance().isFixedPrice) return earned();
  WatchVideo(Guard(earned));
}

void UI_Lesser_Shop::ResultShowADsResult(std::string_view result) {
  if (result == kFinished) Prepare([this] { OnCompleteAdsItemBuy(); });
}

void UI_Lesser_Shop::OfferPick(int index) {
  if (!CheckBuy(index)) return;
  Confirm(Text(kPickQuestion, PickedItem(index)["name"]), [this, index] { BuyPick(index); });
}

void UI_Lesser_Shop::Confirm(const std::string& question, Callback<> purchase) {
  Ui().OpenConfirm(question, Guard([this, purchase = std::move(purchase)](bool yes) {
                     // An answer of no ends the matter here; nothing has been charged or marked
                     // yet.
                     if (yes) Prepare(purchase);
                   }));
}

void UI_Lesser_Shop::Prepare(Callback<> purchase) {
  Ui().ShowLoading(true);
  After(kSecondsBeforeBuying, [purchase = std::move(purchase)] {
    // The cover goes down before the purchase runs, because the purchase may offer the store when
    // hearts or stars are short, and otherwise puts up its own cover for the server call.
    Ui().ShowLoading(false);
    purchase();
  });
}

// --- Buying

void UI_Lesser_Shop::OnCompleteRandomItemBuy() {
  // The price is checked before the item is drawn, so a player who cannot pay draws nothing.
  if (!CheckItemPrice("heart", randomPrice_)) return;
  Buy(LesserShopBuyTypes::RANDOM_HEART, randomPrice_, DrawBoxItem(), Visit().RandomItemBuy);
}

void UI_Lesser_Shop::OnCompleteAdsItemBuy() {
  Buy(LesserShopBuyTypes::AD, 0, DrawBoxItem(), Visit().VedioReward);
}

void UI_Lesser_Shop::BuyPick(int itemIndex) {
  const Row& item = PickedItem(itemIndex);
  const std::string& currency = item["lesser_price_type"];
  const int price = item.Int("lesser_price");
  if (!CheckItemPrice(currency, price)) return;
  // CheckItemPrice lets only "heart" and "cash" through, so whatever is not "heart" here is
  // "cash": a pick priced at 3 in "cash" is sent as STAR with price 3.
  Buy(currency == "heart" ? LesserShopBuyTypes::HEART : LesserShopBuyTypes::STAR, price,
      item.Int("id"), Visit().ShopItemBuy[itemIndex]);
}

// The flag is held by reference until the answer comes, so it must belong to the saved visit and
// never to a local copy.
void UI_Lesser_Shop::Buy(LesserShopBuyTypes type, int price, int itemID, bool& bought) {
  const Callback<> show = Guard([this, itemID] {
    ShowPurchase({RewardTypes::CONSUMABLE_ITEM, itemID, 1},
                 Guard([this] { OnCompleteResultItem(); }));
  });
  // The record outlives every window, and the offer is gone whether or not this one is still open.
  const auto on_bought = [&bought, show] {
    // Marked and saved before anything is shown, because closing the result redraws the stall from
    // this flag.
    bought = true;
    MainSystem::Instance().SaveLesserShop();
    show();
  };
  Ajax_Store::LesserShop(type, price, itemID, 1, PurchaseHandler(on_bought));
}

}  // namespace plumtail
