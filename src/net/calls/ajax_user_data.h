#pragma once

#include "net/calls/ajax.h"

namespace plumtail {

// The login, and the loads that each fill one part of the player's state.
class Ajax_UserData final : public Ajax {
 public:
  // Calls the second handler, in place of the first, when the server knows no such account.
  static void LoginAccount(Callback<bool> resultHandler, Callback<> resultHandlerExistAccount);

  static void GetEventInven(Callback<bool> resultHandler);
  static void GetItemInven(Callback<bool> resultHandler);
  // Empties AutoDeleteContent at once, whatever the answer.
  static void GetSNSList(Callback<bool> resultHandler);
  static void GetCatDataList(Callback<bool> resultHandler);
  // These two only add to PictureCollection and CatCollection.
  static void GetPictureCollectionList(Callback<bool> resultHandler);
  static void GetHomePictureCollectionList(Callback<bool> resultHandler);
  static void GetHideAndSeekData(Callback<bool> resultHandler);
  static void GetCollectionRewardList(Callback<bool> resultHandler);
  static void GetPuzzlePieceList(Callback<bool> resultHandler);
  static void GetPuzzlePictureList(Callback<bool> resultHandler);
  static void GetTripData(Callback<bool> resultHandler);
  static void GetRoomInventory(Callback<bool> resultHandler);
  static void GetRoomMap(Callback<bool> resultHandler);

  // Reports the kind of device and its language.
  static void SetMisc(Callback<bool> resultHandler);
};

}  // namespace plumtail
