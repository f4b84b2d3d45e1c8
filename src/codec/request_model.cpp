/*
 * Fixes the key of every type in the request model: the requests come first, in the order of
 * AllRequests, then the records and enums.
 */
#include "codec/known_type.h"
#include "codec/type_model.h"
#include "schema/messages.h"

namespace plumtail {
namespace {

// A type's position is its key.
template <typename... Requests>
constexpr const auto& KeyTable(TypeList<Requests...>) {
  // Inserting or reordering an entry changes the keys of those behind it, and a longer request
  // list moves all of these.
  return field_codec::kKnownTypes<
      Requests..., AcccountLinkBenderType, AppleAccountLink, DictionaryWrapper, RewardItem,
      PostLayer, RegistTypes, UserItem, UserTourBag, UseItemPictureInfo, CatGoodWill,
      UserHideAndSeek, ShareFormat::UserData, ShopRealMoney, MailBox, FilmTypes, LesserShopBuyTypes,
      PuzzlePieceOpenTypes, DeviceTypes, DailyRewardTypes, InteriorItem, RewardTypes, TradeTypes,
      HideAndSeekTypes, UserDataTypes, ShopProductTypes, ShopPriceTypes, MarketTypes,
      ShopInteriorTypes>;
}

}  // namespace

PlumClientPacketDataSerializerRequest::PlumClientPacketDataSerializerRequest()
    : TypeModel(KeyTable(AllRequests())) {}

}  // namespace plumtail
