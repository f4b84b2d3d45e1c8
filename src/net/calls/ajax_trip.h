#pragma once

#include <vector>

#include "net/calls/ajax.h"
#include "schema/records.h"

namespace plumtail {

// The trip of MainSystem's TravelingData, its bag, and the taking of pictures.
class Ajax_Trip final : public Ajax {
 public:
  // Pays for the trip that the caller has planned, and schedules a notification for each picture.
  static void StartTrip(Callback<bool> resultHandler);

  // An item with id 0 is none. Recording the picture and the goodwill is left to the caller.
  static void TakePicture(int pictureIndex, std::vector<CatGoodWill> catEncount,
                          std::vector<int32_t> catCollectionIds, UserItem getItem,
                          UserItem getBonusItem, int useTripMoney, Callback<bool> resultHandler);
  // The older form, with several items and no room item.
  static void TakePicture(int pictureIndex, std::vector<CatGoodWill> catEncount,
                          std::vector<int32_t> catCollectionIds, std::vector<UserItem> getItem,
                          int useTripMoney, Callback<bool> resultHandler);
  static void TakePictureHome(int pictureID, std::vector<CatGoodWill> catEncount,
                              std::vector<int32_t> catCollectionIds, Callback<bool> resultHandler);

  // Ends the trip now: for stars, or after a video.
  static void CompleteTrip(int useCash, Callback<bool> resultHandler);
  static void CompleteTrip(Callback<bool> resultHandler);

  // Setting the film's flag in the bag is left to the caller.
  static void UpdatePackageFilm(FilmTypes type, int useHeart, Callback<bool> resultHandler);
  static void UpdatePackageMoney(int setHeart, Callback<bool> resultHandler);
  // Pays for the extra picture; the trip's record is left to the caller.
  static void UpdateExtentionPicture(int cash, int pictureID, Callback<bool> resultHandler);
};

}  // namespace plumtail
