/*
 * Builds the carpenter's two offers from the settings and carries out the taking of a present.
 * Both structs are made afresh where they are needed; what lasts between uses is NextTime in
 * MainSystem's CarpenterShopData. IsDue compares it with the clock, and a successful Take moves it
 * on.
 */
#include "home/carpenter/carpenter_offers.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/items/item_deals.h"
#include "home/items/item_display.h"
#include "home/room/image_loader.h"
#include "net/calls/ajax_update_game_data.h"
#include "ui/behind_cover.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kPresentId{"carpenter_item_id"};
constexpr SettingId kPresentCount{"carpenter_item_count"};
constexpr SettingId kPresentMinutes{"carpenter_item_cooltime"};
constexpr SettingId kMaterialId{"carpenter_random_id"};
constexpr SettingId kMaterialCount{"carpenter_random_count"};

constexpr TextId kPresentReceived{"242"};
constexpr TextId kCreated{"251"};

// The wait counts from the moment of taking, not from the last due time. With a setting of 30, a
// present that was due at 12:00 and is taken at 12:10 comes again at 12:40.
void StartNextWait() {
  MainSystem& main = MainSystem::Instance();
  main.CarpenterShopData.NextTime = Now().AddMinutes(SettingFloat(kPresentMinutes));
  main.SaveCarpenterShop();
}

}  // namespace

CarpenterPresent::CarpenterPresent()
    : piece(RoomItemType::ITEM, SettingInt(kPresentId)), count(SettingInt(kPresentCount)) {}

bool CarpenterPresent::IsDue() {
  return Now() >= MainSystem::Instance().CarpenterShopData.NextTime;
}

std::string CarpenterPresent::CountText() const { return Format("x{0}", count); }

void CarpenterPresent::Take(Callback<> taken) const {
  // The answer holds a copy of the present, because callers use a temporary that is gone once Take
  // returns.
  const auto on_answer = [*this, taken = std::move(taken)](bool ok, const std::string&) {
    // A failure leaves NextTime as it was and does not run `taken`, so the present stays due and
    // can be asked for again.
    if (!ok) return LogInfo("실패");
    // This has to come before `taken`: the callers start their waits there, and those would find
    // the old present still due.
    StartNextWait();
    PlaySE("get_item");
    Ui().OpenResultItem(Text(kPresentReceived, piece.ItemName, count), piece);
    Call(taken);
  };
  Ajax_UpdateGameData::UpdateItemCount(RewardTypes::FURNITURE, piece.Id, count,
                                       BehindCover(on_answer));
}

RandomRecipe::RandomRecipe()
    : material(RoomItemType::ITEM, SettingInt(kMaterialId)), count(SettingInt(kMaterialCount)) {}

bool RandomRecipe::HasMaterialOrAlert() const {
  return HasEnoughOrAlert(material.ItemName, UnplacedCount(material), count);
}

void RandomRecipe::ShowStock(const Node& root) const {
  const int owned = UnplacedCount(material);
  ImageLoader::GetIcon(*root.Find<Image>("randomRecipeItemIcon"), material.IconName);
  root.Find<Label>("randomRecipeCount")->SetText(HaveAndNeedText(owned, count));
  // Exactly enough counts as enough: owning 3 of 3 turns the check on.
  root.Find("checkRandomEnable")->SetActive(owned >= count);
}

void ShowCreation(const RoomItemInfo& piece, bool isRandom, Callback<> closed) {
  PlaySE("get_item");
  Ui().OpenResultItemCarpenter(Text(kCreated, piece.ItemName, 1), piece, isRandom,
                               std::move(closed));
}

}  // namespace plumtail
