#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "schema/records.h"

// The steps of a purchase with hearts or stars that the store and the merchant share.
namespace plumtail {

// True when the player can pay. When hearts or stars are short, it offers the store.
bool CheckItemPrice(std::string_view priceType, int price);

// Shows the cover until the server call that gets this handler is answered. A refusal restarts the
// client; otherwise the top bar is refreshed and `bought` runs.
Callback<bool> PurchaseHandler(Callback<> bought);

// "You bought Milk x5!"
void ShowPurchase(const RewardItem& goods, Callback<> closed = {});

}  // namespace plumtail
