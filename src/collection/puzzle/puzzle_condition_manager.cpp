/*
 * Answers which puzzles still need pieces and draws the next piece for the mailman. Ownership is
 * looked up in MainSystem's PuzzlePieceList on each call and nothing is cached, so results change
 * as soon as a piece is enabled there.
 */
#include "collection/puzzle/puzzle_condition_manager.h"

#include <algorithm>

#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"

namespace plumtail::PuzzleConditionManager {
namespace {

bool NeedsPieces(const std::string& picture_id) {
  return ConditionManager::CheckCondition(Db().DB_PictureByID[picture_id]) &&
         !isCompletePuzzlePicture(picture_id);
}

}  // namespace

Rows PiecesOf(std::string_view puzzlePictureID) {
  return TranslatedRows("puzzle_piece", "picture_id", puzzlePictureID);
}

bool IsOwned(const Row& piece) {
  return MainSystem::Instance().PuzzlePieceList.IsEnable(piece.Int("id"));
}

PieceCount getPuzzlePicturePieceCount(std::string_view puzzlePictureID) {
  const Rows pieces = PiecesOf(puzzlePictureID);
  // The order matters: owned first, then total, as the caller unpacks them by position.
  return {static_cast<int>(std::ranges::count_if(pieces, IsOwned)),
          static_cast<int>(pieces.size())};
}

bool isCompletePuzzlePicture(std::string_view puzzlePictureID) {
  const auto [owned, total] = getPuzzlePicturePieceCount(puzzlePictureID);
  return total > 0 && owned == total;
}

bool isNotCompletePuzzle() { return std::ranges::any_of(Db().DB_PuzzlePictureList, NeedsPieces); }

std::optional<Row> getPuzzlePieceData() {
  Rows candidates;
  for (const std::string& picture_id : Db().DB_PuzzlePictureList) {
    if (!NeedsPieces(picture_id)) continue;
    // Pieces of all the eligible puzzles share one pool, so their weights compete across puzzles.
    // Owned pieces stay in it: a puzzle with 8 of 9 owned still adds 9 rows.
    std::ranges::copy(PiecesOf(picture_id), std::back_inserter(candidates));
  }
  if (!HasWeight(candidates)) return std::nullopt;
  return candidates[MainSystem::Get_ProbIndex(candidates)];
}

}  // namespace plumtail::PuzzleConditionManager
