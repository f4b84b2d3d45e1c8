/*
 * Defines the messages that list, open and check puzzle pieces and puzzle pictures. The two list
 * answers hold rows of grouped bits, which their getters turn into lookup storage under different
 * names. Opening a piece sends the chosen way of paying together with its amounts and returns the
 * time of the next free piece. The check messages answer yes or no for one id, so a caller need
 * not fetch and convert a whole list. Piece ids and picture ids are separate and go to separate
 * pages.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "schema/enums.h"
#include "schema/id_bitset.h"
#include "schema/packet.h"
#include "schema/records.h"

// Puzzle pictures and their pieces.
namespace plumtail {

// Asks which pieces the player owns.
struct UserPuzzlePieceListRequest final : IToServerPacketUser {
  using Response = struct UserPuzzlePieceListResponse;
  static constexpr std::string_view PageName = "UserPuzzlePieceList.aspx";
};

struct UserPuzzlePieceListResponse final : IToClientPacketBase {
  std::vector<BitGroupListRow> UserPuzzleList;

  // Returns the puzzle pieces, not events: it converts UserPuzzleList under the name PUZZLE_PIECE.
  // Each call builds a new result, so later changes to the rows call for another conversion.
  LinearDataStorageWithEnable GetUserEventList() {
    return BitGroupListRow::ToLinearDataStorageWithEnable("PUZZLE_PIECE", UserPuzzleList,
                                                          kIdsPerChunk);
  }

  static void Fields(auto& self, auto& field) { field(2, self.UserPuzzleList); }
};

// Asks which puzzle pictures are open.
struct UserPuzzlePictureListRequest final : IToServerPacketUser {
  using Response = struct UserPuzzlePictureListResponse;
  static constexpr std::string_view PageName = "UserPuzzlePictureList.aspx";
};

struct UserPuzzlePictureListResponse final : IToClientPacketBase {
  std::vector<BitGroupListRow> UserPuzzleList;

  // Has the same name and result type as the getter for pieces, but here the ids are those of
  // pictures. Mixing the two results would compile, so keep track of which response each came
  // from.
  LinearDataStorageWithEnable GetUserEventList() {
    return BitGroupListRow::ToLinearDataStorageWithEnable("PUZZLE_PICTURE", UserPuzzleList,
                                                          kIdsPerChunk);
  }

  static void Fields(auto& self, auto& field) { field(2, self.UserPuzzleList); }
};

// Opens a piece. The way of paying decides which fields are filled.
struct UserPuzzlePieceOpenRequest final : IToServerPacketUser {
  using Response = struct UserPuzzlePieceOpenResponse;
  static constexpr std::string_view PageName = "UserPuzzlePieceOpen.aspx";

  int32_t OpenPuzzlePieceId = 0;
  // Says how to read the payment fields below. It starts as NONE, so it has to be set along with
  // the amounts that go with it.
  PuzzlePieceOpenTypes PuzzlePieceOpenType = PuzzlePieceOpenTypes::NONE;
  // A length in minutes, unlike PuzzleCoolTime in the answer, which is a point in time; the two
  // cannot be compared directly.
  int32_t CoolTimemMinutes = 0;
  int32_t UseMoney = 0;
  int32_t HaveMoney = 0;
  int32_t UseItemId = 0;
  int32_t UseItemCount = 0;
  int32_t AcquireItemId = 0;
  int32_t AcquireItemCount = 0;

  // Passes all nine members whatever the way of paying is, with no branch on PuzzlePieceOpenType.
  // Fields that the chosen way does not use therefore go to the visitor as 0, unless an earlier
  // use of the same object left a value in them.
  static void Fields(auto& self, auto& field) {
    field(4, self.OpenPuzzlePieceId);
    field(5, self.PuzzlePieceOpenType);
    field(6, self.CoolTimemMinutes);
    field(7, self.UseMoney);
    field(8, self.HaveMoney);
    field(9, self.UseItemId);
    field(10, self.UseItemCount);
    field(11, self.AcquireItemId);
    field(12, self.AcquireItemCount);
  }
};

struct UserPuzzlePieceOpenResponse final : IToClientPacketBase {
  DateTime PuzzleCoolTime;  // When the next free piece is due.

  static void Fields(auto& self, auto& field) { field(2, self.PuzzleCoolTime); }
};

// Asks whether one piece is open.
struct UserPuzzlePieceCheckRequest final : IToServerPacketUser {
  using Response = struct UserPuzzlePieceCheckResponse;
  static constexpr std::string_view PageName = "UserPuzzlePieceCheck.aspx";

  int32_t PuzzlePieceId = 0;

  static void Fields(auto& self, auto& field) { field(4, self.PuzzlePieceId); }
};

struct UserPuzzlePieceCheckResponse final : IToClientPacketBase {
  // False both for a closed piece and for an answer not yet filled, so read it only after the
  // reply has arrived.
  bool IsOpen = false;

  static void Fields(auto& self, auto& field) { field(2, self.IsOpen); }
};

// Asks whether one puzzle picture is open.
struct UserPuzzlePictureCheckRequest final : IToServerPacketUser {
  using Response = struct UserPuzzlePictureCheckResponse;
  static constexpr std::string_view PageName = "UserPuzzlePictureCheck.aspx";

  // A picture id, although it has the same type and number as the piece id in
  // UserPuzzlePieceCheckRequest; the compiler will not catch one used for the other.
  int32_t PuzzlePictureId = 0;

  static void Fields(auto& self, auto& field) { field(4, self.PuzzlePictureId); }
};

// Kept apart from UserPuzzlePieceCheckResponse, though the members match, so that each request's
// Response names a type of its own.
struct UserPuzzlePictureCheckResponse final : IToClientPacketBase {
  bool IsOpen = false;

  static void Fields(auto& self, auto& field) { field(2, self.IsOpen); }
};

}  // namespace plumtail
