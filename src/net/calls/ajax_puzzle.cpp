/*
 * Opens a puzzle piece by cooldown, by payment or in exchange for an item. Each public method
 * fills in the request fields for its own way of opening, and GetPuzzlePiece sends the request and
 * later uses PuzzlePieceOpenType to choose which change to apply to the player's state.
 */
#include "net/calls/ajax_puzzle.h"

#include "base/log.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "schema/messages/puzzle.h"

namespace plumtail {
namespace {

using enum PuzzlePieceOpenTypes;

// Any type but USE_STAR yields hearts, so callers first make sure that the type is one of the two
// currencies.
int32_t& BalanceOf(PuzzlePieceOpenTypes type) {
  return type == USE_STAR ? State().User.Cash : State().User.Heart;
}

// The request is copied into the effect, because the amounts to apply are read from it when the
// answer comes.
void GetPuzzlePiece(const UserPuzzlePieceOpenRequest& request, Callback<bool, int> done) {
  Send(request, WithValue(done, request.OpenPuzzlePieceId), [request](const auto& answer) {
    const PuzzlePieceOpenTypes type = request.PuzzlePieceOpenType;
    if (type == FREE_COOL_TIME) {
      // The cooldown comes from the answer; the minutes in the request are not used to work it out
      // locally.
      SetPuzzleCooltime(answer.PuzzleCoolTime);
      LogInfo("퍼즐 쿨타임 : {}", answer.PuzzleCoolTime.ToString());
    } else if (type == USE_STAR || type == USE_HEART) {
      BalanceOf(type) -= request.UseMoney;
      AdjustItem(request.AcquireItemId, request.AcquireItemCount);
    } else if (type == TRADE) {
      // Only the cost is booked here, since a trade brings in no item besides the piece.
      AdjustItem(request.UseItemId, -request.UseItemCount);
    }
  });
}

}  // namespace

void Ajax_Puzzle::GetPuzzlePieceWithCooltime(int pieceID, int nextTimeMin,
                                             Callback<bool, int> resultHandler) {
  GetPuzzlePiece({.OpenPuzzlePieceId = pieceID,
                  .PuzzlePieceOpenType = FREE_COOL_TIME,
                  .CoolTimemMinutes = nextTimeMin},
                 resultHandler);
}

void Ajax_Puzzle::GetPuzzlePieceWithCurrency(int pieceID, std::string_view currencyType,
                                             int useCurrency, int getItemID, int getItemCount,
                                             Callback<bool, int> resultHandler) {
  UserPuzzlePieceOpenRequest request{.OpenPuzzlePieceId = pieceID,
                                     .UseMoney = useCurrency,
                                     .AcquireItemId = getItemID,
                                     .AcquireItemCount = getItemCount};
  // The type must be set before HaveMoney, as BalanceOf picks the balance by it. With "cash", a
  // price of 30 and 100 stars, the request carries USE_STAR and HaveMoney 100, and acceptance
  // takes off 30 and adds the item.
  if (currencyType == kHeartWord || currencyType == kStarWord) {
    request.PuzzlePieceOpenType = currencyType == kStarWord ? USE_STAR : USE_HEART;
    request.HaveMoney = BalanceOf(request.PuzzlePieceOpenType);
  }
  GetPuzzlePiece(request, resultHandler);
}

void Ajax_Puzzle::GetPuzzlePieceWithItem(int pieceID, int useItemID, int useItemCount,
                                         Callback<bool, int> resultHandler) {
  GetPuzzlePiece({.OpenPuzzlePieceId = pieceID,
                  .PuzzlePieceOpenType = TRADE,
                  .UseItemId = useItemID,
                  .UseItemCount = useItemCount},
                 resultHandler);
}

}  // namespace plumtail
