#pragma once

#include <optional>
#include <string_view>

#include "core/data/row.h"

// The rules of the puzzles. A puzzle is open while the condition of its picture holds.
namespace plumtail::PuzzleConditionManager {

struct PieceCount {
  int owned = 0;
  int total = 0;
};

// In reading order, from the top left.
Rows PiecesOf(std::string_view puzzlePictureID);
bool IsOwned(const Row& piece);

PieceCount getPuzzlePicturePieceCount(std::string_view puzzlePictureID);
// A picture without pieces never is.
bool isCompletePuzzlePicture(std::string_view puzzlePictureID);
// Whether some open puzzle is unfinished.
bool isNotCompletePuzzle();

// Draws a piece of an open, unfinished puzzle, perhaps one that the player has already.
std::optional<Row> getPuzzlePieceData();

}  // namespace plumtail::PuzzleConditionManager
