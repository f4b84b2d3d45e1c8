/*
 * Fills one ticket slot and hands a tap back to whoever filled it, together with the icon on show
 * and the ticket's row. The icon's name is stored under the slot's position among its siblings, so
 * it belongs to the place in the list, not to the ticket.
 */
#include "collection/trip/ui_trip_ticket_list_slot.h"

#include "base/format.h"
#include "collection/trip/trip_rules.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace plumtail {

void UI_Trip_TicketListSlot::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_Item(); });
}

void UI_Trip_TicketListSlot::InitSlot(bool isResetList, const Row& itemData,
                                      Callback<SpritePtr, Row> onClickResult) {
  itemData_ = itemData;
  OnClickResult_ = std::move(onClickResult);
  spriteName_ = Load::LoadString(SpriteKey());
  // An empty stored name means that this place has no icon yet, so one is drawn even if the offers
  // are unchanged.
  if (isResetList || spriteName_.empty()) SetSlotSprite();

  Find<Image>("itemIcon")->SetSprite(MainSystem::Instance().SpriteIcons(spriteName_));
  Find<Label>("itemName")->SetText(itemData["name"]);
  Find<Label>("itemText")->SetText(itemData.Lines("text"));
  Find<Label>("priceText")->SetText(itemData["price_value"]);
}

std::string UI_Trip_TicketListSlot::SpriteKey() const {
  return Format("TicketSlotSprite{0}", Owner().SiblingIndex());
}

void UI_Trip_TicketListSlot::SetSlotSprite() {
  spriteName_ = DrawTicketIcon(itemData_);
  Save::SaveString(SpriteKey(), spriteName_);
}

void UI_Trip_TicketListSlot::OnClick_Item() {
  Call(OnClickResult_, Find<Image>("itemIcon")->GetSprite(), itemData_);
}

}  // namespace plumtail
