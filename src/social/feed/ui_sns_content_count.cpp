/*
 * Offers the next enlargement of the feed and buys it. ShowOffer works out the price, the currency
 * and the number of slots and keeps them in fields. OnClick_ExtantionCount then pays with those
 * same values, so the offer has to be filled before a purchase. When CanExtendFeed() is false, the
 * price and the button are hidden and a text takes the offer's place.
 */
#include "social/feed/ui_sns_content_count.h"

#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "net/calls/ajax_store.h"
#include "social/feed/sns_manager.h"
#include "social/store/purchase_steps.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kOffer{"46"};
constexpr TextId kFeedHasGrown{"158"};

constexpr SettingId kSlotsPerStep{"sns_list_add_count"};
constexpr SettingId kFirstStepForStars{"sns_list_purchase_cash_number"};

}  // namespace

void Interface_Manager::OpenSNSContentCount() {
  Push<UI_SNS_ContentCount>("SNSContentCountPanel")->ShowOffer();
}

void UI_SNS_ContentCount::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "buttonUpgrade", [this] { OnClick_ExtantionCount(); });
}

void UI_SNS_ContentCount::ShowOffer() {
  ScaleIn();
  const MainSystem& game = MainSystem::Instance();
  Label& textDescript = *Find<Label>("textDescript");
  Find("priceSlot")->SetActive(game.CanExtendFeed());
  Find("buttonUpgrade")->SetActive(game.CanExtendFeed());
  if (!game.CanExtendFeed()) return textDescript.SetText(Text(kFeedHasGrown));

  // Counted from one: with FeedExtensionStep() at 2 this is purchase 3, priced by
  // "sns_list_extansion_price3".
  const int purchase = game.FeedExtensionStep() + 1;
  addSlotCount_ = SettingInt(kSlotsPerStep);
  // With the setting at 4, purchases 1 to 3 cost hearts and those from 4 on cost stars.
  upgradePriceType_ = purchase < SettingInt(kFirstStepForStars) ? "heart" : "cash";
  upgradePrice_ = SettingInt(Format("sns_list_extansion_price{0}", purchase));
  textDescript.SetText(Text(kOffer, game.User.SNSCount + addSlotCount_));
  Find<Image>("iconPrice")->SetSprite(game.SpriteIcons(upgradePriceType_));
  Find<Label>("textPrice")->SetText(std::to_string(upgradePrice_));
}

void UI_SNS_ContentCount::OnClick_ExtantionCount() {
  PlaySE("touch");
  if (!CanPayOrOfferStore(upgradePriceType_, upgradePrice_)) return;

  // The closing alone is tied to this window; the feed is looked up in the scene when the answer
  // comes.
  auto on_bought = [close = Guard([this] { Close(); })]() mutable {
    if (const auto feed = FindInScene<SNS_Manager>()) feed->UpdateTopUI();
    close();
    PlaySE("get_item");
    Ui().OpenDialogue(Text(kFeedHasGrown));
  };
  Ajax_Store::BuySNSContentCount(upgradePriceType_, upgradePrice_, addSlotCount_,
                                 PurchaseHandler(on_bought));
}

}  // namespace plumtail
