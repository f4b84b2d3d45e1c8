/*
 * Sends the login request and then fifteen loads through a client that the caller owns, and keeps
 * each answer in a field. Initialising the aggregate with that client does all the work; the
 * fields are a snapshot from then on, which later requests do not refresh.
 */
#pragma once

#include "drive/server_client.h"
#include "schema/messages.h"

namespace plumtail {

// The sixteen answers from which the game builds its state at every start. Making one asks for
// them all.
struct LoginLoads {
  // Must stay the first member, as every initialiser below sends through it.
  ServerClient& client;

  // Members are initialised in the order of their declaration, so the order of these lines is the
  // order of the requests.
  LoginResponse login = client.Send<LoginRequest>();
  UserDailyInitResponse daily = client.Send<UserDailyInitRequest>();
  UserEventListResponse events = client.Send<UserEventListRequest>();
  UserItemInventoryResponse items = client.Send<UserItemInventoryRequest>();
  UserPostListResponse feed = client.Send<UserPostListRequest>();
  UserCatGoodWillResponse cats = client.Send<UserCatGoodWillRequest>();
  UserPictureCollectionListResponse pictures = client.Send<UserPictureCollectionListRequest>();
  UserHousePictureCollectionListResponse home_pictures =
      client.Send<UserHousePictureCollectionListRequest>();
  UserCatHideAndSeekResponse finds = client.Send<UserCatHideAndSeekRequest>();
  UserCollectionListResponse rewards = client.Send<UserCollectionListRequest>();
  UserPuzzlePieceListResponse pieces = client.Send<UserPuzzlePieceListRequest>();
  UserPuzzlePictureListResponse puzzles = client.Send<UserPuzzlePictureListRequest>();
  UserTourListResponse trips = client.Send<UserTourListRequest>();
  UserInteriorItemInventoryResponse stock = client.Send<UserInteriorItemInventoryRequest>();
  UserInteriorRoomResponse room = client.Send<UserInteriorRoomRequest>();
  UserDeviceMiscRegeditResponse device = client.Send<UserDeviceMiscRegeditRequest>();
};

}  // namespace plumtail
