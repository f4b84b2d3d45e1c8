/*
 * Keeps what a player has opened: events, collection rewards, puzzle pieces and whole puzzles.
 * Each kind has its own record in visit.player, which Open marks, IsOpen asks and ToBitRows turns
 * into a list up to a highest id from the content. Events and rewards can be opened once, while a
 * piece may come again.
 */
#include "schema/messages/event.h"
#include "schema/messages/puzzle.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

void ListEvents(Visit& visit, const UserEventListRequest&, UserEventListResponse& response) {
  response.UserEventList = ToBitRows(visit.player.events, visit.content.highest_event);
}

void CheckEvent(Visit& visit, const UserEventCheckRequest& request,
                UserEventCheckResponse& response) {
  response.IsOpen = IsOpen(visit.player.events, request.EventId);
}

void OpenEvent(Visit& visit, const UserEventOpenRequest& request, UserEventOpenResponse&) {
  // Open answers whether the event was newly opened. Requiring that before the grant keeps a
  // repeated request from being rewarded twice.
  Require(Open(visit.player.events, request.OpenEventId, visit.content.highest_event),
          Result::AlreadyTaken);
  visit.Grant(request.RewardItemList);
}

void ListRewards(Visit& visit, const UserCollectionListRequest&,
                 UserCollectionListResponse& response) {
  response.UserCollectionList = ToBitRows(visit.player.rewards, visit.content.highest_reward);
}

void CheckReward(Visit& visit, const UserCollectionCheckRequest& request,
                 UserCollectionCheckResponse& response) {
  response.IsOpen = IsOpen(visit.player.rewards, request.CollectionId);
}

void OpenReward(Visit& visit, const UserCollectionOpenRequest& request,
                UserCollectionOpenResponse&) {
  Require(Open(visit.player.rewards, request.OpenCollectionId, visit.content.highest_reward),
          Result::AlreadyTaken);
  // The reward is optional: without one the collection still counts as opened.
  if (request.RewardItem) visit.Grant(*request.RewardItem);
}

void ListPieces(Visit& visit, const UserPuzzlePieceListRequest&,
                UserPuzzlePieceListResponse& response) {
  response.UserPuzzleList =
      ToBitRows(visit.player.puzzle_pieces, visit.content.highest_puzzle_piece);
}

void CheckPiece(Visit& visit, const UserPuzzlePieceCheckRequest& request,
                UserPuzzlePieceCheckResponse& response) {
  response.IsOpen = IsOpen(visit.player.puzzle_pieces, request.PuzzlePieceId);
}

// The mailman may bring a piece that the player has, and it is paid for all the same.
void OpenPiece(Visit& visit, const UserPuzzlePieceOpenRequest& request,
               UserPuzzlePieceOpenResponse& response) {
  Player& player = visit.player;
  // Unlike for events, the answer of Open is not required here, so a piece already held goes on to
  // be paid for below.
  Open(player.puzzle_pieces, request.OpenPuzzlePieceId, visit.content.highest_puzzle_piece);
  // Takes the balance by reference, so that stars and hearts share one purchase: the price is
  // spent from the balance given, and the item that comes with the piece is granted.
  const auto buy_with = [&](int32_t& balance) {
    Spend(balance, request.UseMoney);
    visit.GrantItem({request.AcquireItemId, request.AcquireItemCount});
  };
  switch (request.PuzzlePieceOpenType) {
    case PuzzlePieceOpenTypes::FREE_COOL_TIME:
      // A negative wait would put the next free piece in the past. Zero allows it at once, and 30
      // puts it half an hour from now.
      Require(request.CoolTimemMinutes >= 0);
      player.next_free_piece = visit.now.AddMinutes(request.CoolTimemMinutes);
      break;
    case PuzzlePieceOpenTypes::USE_STAR:
      buy_with(player.stars);
      break;
    case PuzzlePieceOpenTypes::USE_HEART:
      buy_with(player.hearts);
      break;
    case PuzzlePieceOpenTypes::TRADE:
      // Paid with an item instead of money, and no item comes back with the piece.
      Spend(player.items, request.UseItemId, request.UseItemCount);
      break;
    default:
      // NONE opens the piece without a price. Any type not handled above is refused.
      Require(request.PuzzlePieceOpenType == PuzzlePieceOpenTypes::NONE);
  }
  // Sent for every way of opening, though only the free one moves it.
  response.PuzzleCoolTime = player.next_free_piece;
}

// No table numbers the puzzles, but there cannot be more of them than pieces.
void ListPuzzles(Visit& visit, const UserPuzzlePictureListRequest&,
                 UserPuzzlePictureListResponse& response) {
  response.UserPuzzleList =
      ToBitRows(visit.player.puzzle_pictures, visit.content.highest_puzzle_piece);
}

void CheckPuzzle(Visit& visit, const UserPuzzlePictureCheckRequest& request,
                 UserPuzzlePictureCheckResponse& response) {
  // Asks about the puzzle as a whole, which is marked when a post names it and not when its pieces
  // are opened.
  response.IsOpen = IsOpen(visit.player.puzzle_pictures, request.PuzzlePictureId);
}

}  // namespace

void ServeProgressPages(PageTable& pages) {
  pages.Serve(ListEvents, CheckEvent, OpenEvent, ListRewards, CheckReward, OpenReward, ListPieces,
              CheckPiece, OpenPiece, ListPuzzles, CheckPuzzle);
}

}  // namespace plumtail::server
