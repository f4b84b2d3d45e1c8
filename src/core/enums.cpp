/*
 * Turns enumerators into the texts they are known by, for instance as keys of the local save
 * store. Enumerations with two members are told apart by a comparison; longer ones index an array
 * by the enumerator's value.
 */
#include "core/enums.h"

#include <array>

namespace plumtail::Enums {

std::string_view NameOf(GameMode mode) { return mode == GameMode::T ? "T" : "R"; }

std::string_view NameOf(LocalSaveKey key) {
  // The order must follow the enumerator values: PictureInventory is 4 and picks the fifth text. A
  // member added to the enum needs its name at the same position. Changing a text changes the key
  // under which data is saved.
  static constexpr std::array kNames{"SNSContentList",
                                     "TripData",
                                     "ReplyData",
                                     "TakePictureState",
                                     "PictureInventory",
                                     "RewardPictureData",
                                     "UserInfo",
                                     "OuterTicketData",
                                     "TicketListData",
                                     "NormalTicketData",
                                     "CatsData",
                                     "GameState",
                                     "ItemInventoryData",
                                     "HomeWaitStartTime",
                                     "CatData",
                                     "LesserPandaShopData",
                                     "CollectionPicture",
                                     "CollectionPictureCat",
                                     "CollectionPictureMaster",
                                     "AutoDelete",
                                     "CollectionRewardData",
                                     "RateMyAppData",
                                     "CarpenterData"};
  // at() throws std::out_of_range for a value past the list; a negative one becomes a huge index
  // and throws too.
  return kNames.at(static_cast<size_t>(key));
}

std::string_view NameOf(LocalPush push) {
  return push == LocalPush::HomePicture ? "HomePicture" : "TripPicture";
}

std::string_view NameOf(StoreType type) {
  static constexpr std::array kNames{"cash", "heart", "item", "material"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace plumtail::Enums
