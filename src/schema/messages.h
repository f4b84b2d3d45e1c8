/*
 * Gathers the message headers and gives each request type a number through its place in one list.
 * The list exists only at compile time: code that takes AllRequests as a template argument can
 * unpack the types and reach each answer through the request's nested Response, so responses need
 * no list of their own. The order of the entries is therefore part of the wire format, not a
 * matter of style.
 */
#pragma once

#include "schema/messages/account.h"
#include "schema/messages/cat.h"
#include "schema/messages/daily.h"
#include "schema/messages/event.h"
#include "schema/messages/item.h"
#include "schema/messages/mail.h"
#include "schema/messages/picture.h"
#include "schema/messages/post.h"
#include "schema/messages/puzzle.h"
#include "schema/messages/room.h"
#include "schema/messages/shop.h"
#include "schema/messages/trade.h"
#include "schema/messages/trip.h"

// Every message at once, for the codec and the server. Game code includes only its own feature.
namespace plumtail {

// Carries types in its template arguments and has no data. In AllRequests below, position alone
// sets the key; the numbers beside the entries are notes that the compiler does not check.
// Inserting, removing or reordering an entry shifts the key of every later one, so a new request
// goes at the end, where the next key is 75. A changed request gets an entry of its own and the
// old one keeps its place: UserTourPictureAcquireRequest is 14, its V2 is 72 and its V3 is 73. Key
// 0 is a real request, so it cannot stand for "none".
template <typename... Types>
struct TypeList {};

// A request's position is its type key, and that of its response.
using AllRequests = TypeList<AccountCreateRequest,                        // 0
                             LoginAccountWithLinkBenderRequest,           // 1
                             AccountLinkCheckRequest,                     // 2
                             ServerTimeRequest,                           // 3
                             LoginRequest,                                // 4
                             UserEventListRequest,                        // 5
                             UserItemInventoryRequest,                    // 6
                             UserItemAcquireRequest,                      // 7
                             UserEventOpenRequest,                        // 8
                             UserEventCheckRequest,                       // 9
                             UserPostRegistRequest,                       // 10
                             UserPostListRequest,                         // 11
                             UserTourListRequest,                         // 12
                             UserTourStartRequest,                        // 13
                             UserTourPictureAcquireRequest,               // 14
                             UserTourPictureAcquireWithStarRequest,       // 15
                             UserCatHideAndSeekAcquireRequest,            // 16
                             UserCatHideAndSeekRequest,                   // 17
                             UserDataUpdateRequest,                       // 18
                             UserPostDeleteRequest,                       // 19
                             BuyShopRealMoneyRequest,                     // 20
                             BuyShopStarRequest,                          // 21
                             UserCatGoodWillRequest,                      // 22
                             UserLinkBenderCheckRequest,                  // 23
                             AccountLinkBenderRegistRequest,              // 24
                             AccountLinkBenderUnRegistRequest,            // 25
                             AccountDeleteRequest,                        // 26
                             UserMailBoxRequest,                          // 27
                             UserMailBoxCheckRequest,                     // 28
                             UserMailBoxAcquireRequest,                   // 29
                             UserPostHeartAcquireRequest,                 // 30
                             UserPictureMasterUpdateRequest,              // 31
                             UserPictureCollectionListRequest,            // 32
                             UserVireoRewardRequest,                      // 33
                             UserItemSellRequest,                         // 34
                             UserCollectionCheckRequest,                  // 35
                             UserCollectionOpenRequest,                   // 36
                             UserCollectionListRequest,                   // 37
                             UserAdBlockRequest,                          // 38
                             UserTourBagExpensesUpdateRequest,            // 39
                             UserTourBagFilmUpdateRequest,                // 40
                             UserTourEndStarUseRequest,                   // 41
                             UserHousePictureCollectionListRequest,       // 42
                             UserHousePictureAcquireRequest,              // 43
                             LesserShopRequest,                           // 44
                             BuyShopHeartRequest,                         // 45
                             UserAccountLinkListRequest,                  // 46
                             UserTourEndAdRequest,                        // 47
                             UserPuzzlePieceCheckRequest,                 // 48
                             UserPuzzlePieceOpenRequest,                  // 49
                             UserPuzzlePieceListRequest,                  // 50
                             UserPuzzlePictureListRequest,                // 51
                             UserPuzzlePictureCheckRequest,               // 52
                             UserDailyInitRequest,                        // 53
                             UserHaveMoneyRequest,                        // 54
                             UserPictureExtensionRequest,                 // 55
                             UserDeviceMiscRegeditRequest,                // 56
                             UserPostRegistRequestV2,                     // 57
                             UserDailyRewardRequest,                      // 58
                             UserTabjoyRewardCountRequest,                // 59
                             BuyShopRealMoneyRequestV2,                   // 60
                             BuyShopInteriorItemRequest,                  // 61
                             UserInteriorItemInventoryRequest,            // 62
                             UserInteriorInstallPaperRoomRequest,         // 63
                             UserInteriorInstallFurnitureRoomRequest,     // 64
                             UserInteriorRoomRequest,                     // 65
                             UserInteriorFurnitureRoomMoveRequest,        // 66
                             UserInteriorItemSellSingleRequest,           // 67
                             UserTradeInteriorItemToItemRequest,          // 68
                             UserTradeInteriorItemToInteriorItemRequest,  // 69
                             UserTradeItemToItemRequest,                  // 70
                             UserTradeItemToInteriorItemRequest,          // 71
                             UserTourPictureAcquireRequestV2,             // 72
                             UserTourPictureAcquireRequestV3,             // 73
                             UserItemWithTypeAcquireRequest>;             // 74

}  // namespace plumtail
