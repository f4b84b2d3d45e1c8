/*
 * Plays the crafting scene in timed steps. ShowResultItem fills the window, starts the effect and
 * sets a timer for RevealPiece, which shows the piece and sets a second timer for RevealButtons. A
 * skip stops the first timer and goes straight to RevealPiece, so both ways join there. The
 * carpenter's figure is borrowed from the open shop.
 */
#include "home/carpenter/ui_public_result_carpenter.h"

#include "core/data/lookups.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_system.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/carpenter/carpenter_offers.h"
#include "home/carpenter/ui_carpenter.h"
#include "home/items/item_display.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kFigureSkin{"carpenter_skin"};
constexpr double kCraftingSeconds = 1;
constexpr double kAdmiringSeconds = 1;

}  // namespace

void Interface_Manager::OpenResultItemCarpenter(const std::string& text, const RoomItemInfo& item,
                                                bool isRandom, Callback<> done) {
  // RevealButtons is what unlocks the key again, so a new path through the scene has to end there
  // too.
  isLockBackKey = true;
  Push<UI_Public_ResultCarpenter>("SystemUI_ResultItemCarpenter")
      ->ShowResultItem(text, item, isRandom, std::move(done));
}

void UI_Public_ResultCarpenter::OnCreate() {
  OnTap(*this, "ButtonSkip", [this] { OnClick_Skip(); });
  OnTap(*this, "ButtonInstall", [this] { OnClick_InstallRoomItem(); });
  OnTap(*this, "randomCreateButton", [this] { OnClick_RandomCreate(); });
  OnTap(*this, "buttonClose", [this] { OnClick_Close(); });
}

void UI_Public_ResultCarpenter::ShowResultItem(const std::string& text, const RoomItemInfo& info,
                                               bool isRandom, Callback<> done) {
  ResultHandler_ = std::move(done);
  resultRoomItemInfo_ = info;
  Find("randomCreateButton")->SetActive(isRandom);
  if (isRandom) RandomRecipe().ShowStock(Owner());
  ShowPiecePicture(Owner(), info);
  Find("IconRare")->SetActive(info.IsRare);
  Find<Label>("TextDialogue")->SetText(text);

  // The channel is kept so that a skip can cut the crafting sound short.
  seID_ = PlaySE("carpenter_crafting");
  ShowCarpenter();
  Find<SkeletonView>("Effect")->Play("crafting");
  crafting_ = After(kCraftingSeconds, [this] { RevealPiece(); });
}

void UI_Public_ResultCarpenter::ShowCarpenter() {
  const Ref<UI_Carpenter> shop = FindInScene<UI_Carpenter>();
  SkeletonView& figure = *Find<SkeletonView>("Figure");
  // With no shop open there is no skeleton to borrow. The figure is hidden and the rest of the
  // scene plays without him.
  figure.SetActive(static_cast<bool>(shop));
  if (!shop) return;
  figure.SetSkeleton(shop->Figure());
  figure.SetSkin(SettingText(kFigureSkin));
  figure.Play("surprise");
}

void UI_Public_ResultCarpenter::OnClick_Skip() {
  // If the timer went on, RevealPiece would run a second time when it ended.
  crafting_.Stop();
  SoundManager::GetSingleton().StopChannel(seID_);
  RevealPiece();
}

void UI_Public_ResultCarpenter::RevealPiece() {
  PlaySE("carpenter_finish");
  // Once the piece is out there is nothing left to skip, and another tap would start the reveal
  // again.
  Find("ButtonSkip")->SetActive(false);
  Find<SkeletonView>("Figure")->Play("curious");
  Find<SkeletonView>("Effect")->Play("finish", /*loop=*/false);
  Find("resultItemPanel")->SetActive(true);
  After(kAdmiringSeconds, [this] { RevealButtons(); });
}

void UI_Public_ResultCarpenter::RevealButtons() {
  Find("textPanel")->SetActive(true);
  Ui().isLockBackKey = false;
}

void UI_Public_ResultCarpenter::OnClick_InstallRoomItem() {
  PlaySE("touch");
  Ui().OpenRoomInstallDirect(resultRoomItemInfo_);
}

void UI_Public_ResultCarpenter::OnClick_RandomCreate() {
  // Checked before closing, so a player who is short of material keeps this window.
  if (!RandomRecipe().HasMaterialOrAlert()) return;
  PlaySE("touch");
  OnClick_Close();
  // The shop makes the next piece without its usual question. If the shop is gone, the tap merely
  // closes this window.
  if (const auto shop = FindInScene<UI_Carpenter>()) shop->RandomCreateRoomItemStart();
}

void UI_Public_ResultCarpenter::DestoryUI() {
  Destroy();
  Call(ResultHandler_);
}

}  // namespace plumtail
