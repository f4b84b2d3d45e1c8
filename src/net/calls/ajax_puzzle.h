#pragma once

#include <string_view>

#include "net/calls/ajax.h"

namespace plumtail {

// Opening a puzzle piece. The handler gets the piece's id, or 0 when it fails. Marking the piece in
// PuzzlePieceList is left to the caller.
class Ajax_Puzzle final : public Ajax {
 public:
  // The free piece; the next is due after that many minutes.
  static void GetPuzzlePieceWithCooltime(int pieceID, int nextTimeMin,
                                         Callback<bool, int> resultHandler);
  // For "heart" or "cash", with an item on top.
  static void GetPuzzlePieceWithCurrency(int pieceID, std::string_view currencyType,
                                         int useCurrency, int getItemID, int getItemCount,
                                         Callback<bool, int> resultHandler);
  static void GetPuzzlePieceWithItem(int pieceID, int useItemID, int useItemCount,
                                     Callback<bool, int> resultHandler);
};

}  // namespace plumtail
