#include "ui/views/reward_look.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "ui/interface_manager.h"

namespace plumtail {

std::optional<RewardLook> RewardLook::Of(RewardTypes type, int id) {
  const MainSystem& game = MainSystem::Instance();
  // These have a text and an icon of the same name.
  const auto plain = [&](std::string_view word) {
    return RewardLook{Text(word), game.SpriteIcons(word)};
  };
  if (type == RewardTypes::STAR) return plain("cash");
  if (type == RewardTypes::HEART) return plain("heart");
  if (type == RewardTypes::POST_ADD) return plain("post_add");

  if (type == RewardTypes::CONSUMABLE_ITEM) {
    const Row* item = Db().DB_ItemByID.Find(id);
    if (!item) return std::nullopt;
    return RewardLook{(*item)["name"], game.SpriteIcons((*item)["sprite"]), (*item)["rare"] == "2"};
  }

  const auto room_type = RoomItemTypeOf(type);
  if (!room_type || !RoomItemRows(*room_type).Find(id)) return std::nullopt;
  const RoomItemInfo item(*room_type, id);
  return RewardLook{item.ItemName, game.RoomIcon(item.IconName), item.IsRare, item};
}

void OpenResult(const std::string& text, const RewardLook& look, Callback<> closed) {
  if (look.room_item) return Ui().OpenResultItem(text, *look.room_item, std::move(closed));
  Ui().OpenResultItem(text, look.icon, look.is_rare, std::move(closed));
}

}  // namespace plumtail
