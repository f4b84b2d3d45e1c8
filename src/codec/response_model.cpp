/*
 * Fixes the keys of the response model by putting ResponseOf over the same request list, so both
 * models agree on a request's key.
 */
#include "codec/known_type.h"
#include "codec/type_model.h"
#include "schema/messages.h"

namespace plumtail {
namespace {

// A type's position is its key.
template <typename... Requests>
constexpr const auto& KeyTable(TypeList<Requests...>) {
  // The types after the responses have their own order: with N requests, DictionaryWrapper is N +
  // 3 here but N + 2 among the requests.
  return field_codec::kKnownTypes<ResponseOf<Requests>..., AcccountLinkBenderType, UserTourBag,
                                  BitGroupListRow, DictionaryWrapper, UserPost, UserTour,
                                  RewardItem, CatGoodWill, MailBox, ShareFormat::PictureCollection,
                                  AccountLink, UserDailyInit, UserFlatRate, RoomInteriorItem,
                                  PostLayer, UseItemPictureInfo, RewardTypes>;
}

}  // namespace

PlumClientPacketDataSerializerResponse::PlumClientPacketDataSerializerResponse()
    : TypeModel(KeyTable(AllRequests())) {}

}  // namespace plumtail
