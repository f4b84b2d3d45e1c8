/*
 * Opens the window for one stored room item and a magnified view of it, and carries out the item's
 * sale or trade. ShowRoomItemInfo keeps a copy of the item and both handlers, and the buttons work
 * from that copy. Selling and trading run alike: a dialog asks, a call does the deal, and
 * ShowWhatIsLeft then rewrites the count or closes the window. Installing leaves by its own path,
 * so that just one of the two handlers runs.
 */
#include "home/items/ui_room_item_info.h"

#include "base/format.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_top.h"
#include "home/items/item_deals.h"
#include "home/items/item_display.h"
#include "net/calls/ajax_room.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenRoomItemInfo(const RoomItemInfo& item, Callback<> done,
                                         Callback<RoomItemInfo> install) {
  Push<UI_RoomItemInfo>("RoomItemInfoPanel")
      ->ShowRoomItemInfo(item, std::move(done), std::move(install));
}

void Interface_Manager::OpenRoomItemDetail(const RoomItemInfo& item) {
  Push<UI_RoomItemDetail>("RoomItemDetailPanel")->ShowDetail(item);
}

void UI_RoomItemInfo::OnCreate() {
  OnTap(*this, "buttonSell", [this] { OnClick_Sell(); });
  OnTap(*this, "buttonTrade", [this] { OnClick_Trade(); });
  OnTap(*this, "ButtonInstall", [this] { OnClick_Install(); });
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "ButtonDetail", [this] {
    PlaySE("touch");
    Ui().OpenRoomItemDetail(itemInfo_);
  });
}

void UI_RoomItemInfo::ShowRoomItemInfo(const RoomItemInfo& info, Callback<> done,
                                       Callback<RoomItemInfo> install) {
  resultHandler_ = std::move(done);
  installHandler_ = std::move(install);
  itemInfo_ = info;
  ShowPiecePortrait(Owner(), info);
  Find<Label>("textItemName")->SetText(info.ItemName);
  Find<Label>("textItemCount")->SetText(OwnedText(UnplacedCount(info)));
  // The item's own flags decide which deals are offered, so both buttons may show, or one, or
  // neither.
  Find("buttonSell")->SetActive(info.isSell);
  Find("buttonTrade")->SetActive(info.isTrade);
  ScaleIn();
}

void UI_RoomItemInfo::OnClick_Sell() {
  PlaySE("touch");
  Ui().OpenItemSell(itemInfo_, Guard([this](bool yes, int count) {
                      if (yes) Sell(count);
                    }));
}

void UI_RoomItemInfo::Sell(int count) {
  Ajax_RoomInven::SellItem(itemInfo_, count, CoveredDeal(Guard([this] { OnSold(); })));
}

void UI_RoomItemInfo::OnSold() {
  // Read before ShowWhatIsLeft, which may close the window that the reward flies from.
  const Vec2 from = Find("mainPanel")->WorldCenter();
  if (itemInfo_.SellPriceType == RoomItemPriceType::HEART) {
    PlaySE("get_heart");
    UI_Main_Top::FlyHearts(from);
  } else {
    PlaySE("get_cash");
    UI_Main_Top::FlyStars(from);
  }
  ShowWhatIsLeft();
}

void UI_RoomItemInfo::OnClick_Trade() {
  PlaySE("touch");
  Ui().OpenItemTrade(itemInfo_, Guard([this](bool yes) {
                       if (yes) DecomposeRoomItem(itemInfo_, Guard([this] { ShowWhatIsLeft(); }));
                     }));
}

void UI_RoomItemInfo::ShowWhatIsLeft() {
  // Counted afresh, since a deal has just changed it. From 3 pieces, selling 2 shows x1 and
  // selling all 3 closes the window.
  const int left = UnplacedCount(itemInfo_);
  if (left == 0) return Close();
  Find<Label>("textItemCount")->SetText(Format("x{0}", left));
}

void UI_RoomItemInfo::OnClick_Install() {
  PlaySE("touch");
  // Destroys the window directly, so that DestoryUI and its resultHandler_ are passed over and
  // only installHandler_ runs.
  LeaveStack();
  Destroy();
  Call(installHandler_, itemInfo_);
}

void UI_RoomItemInfo::DestoryUI() {
  Destroy();
  Call(resultHandler_);
}

void UI_RoomItemDetail::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_RoomItemDetail::ShowDetail(const RoomItemInfo& info) {
  constexpr float kMagnification = 3;
  constexpr float kWallMagnification = 5;
  Find<Label>("Title")->SetText(info.ItemName);
  const Vec2 shown = ShowPieceMagnified(
      Owner(), info, info.ItemType == RoomItemType::WALL ? kWallMagnification : kMagnification);
  // Most pieces are larger than the screen at that size, so the player moves them about.
  ScrollView& scroll = *Find<ScrollView>("DetailScroll");
  // Takes the larger of view and piece on each axis, so the content is never smaller than the
  // view. A view of 600 by 800 and a piece of 900 by 500 give 900 by 800.
  scroll.Content().SetSize(glm::max(scroll.Owner().Size(), shown));
  scroll.SetPosition(Vec2(0.5f));
  ScaleIn();
}

}  // namespace plumtail
