#pragma once

#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "support/home_test.h"
#include "ui/interface_manager.h"

namespace plumtail {

// The settled account at home: 5000 hearts, 500 stars, a few items and pieces, ten of each
// material.
class ItemsTest : public HomeTest {
 protected:
  static constexpr int kCushion = 1001;
  static constexpr int kSofa = 1002;
  static constexpr int kPlanks = 1101;
  static constexpr int kCloth = 1102;

  static RoomItemInfo Piece(int id) { return {RoomItemType::ITEM, id}; }
  static int Stored(int id) {
    return RoomItemInventory::GetInventoryItemCount(RoomItemType::ITEM, id);
  }
  // Changes a column of a table that has no lookup.
  static void SetColumn(std::string_view table, std::string_view column, const std::string& value) {
    for (Chunk* cell : Tables().GetDataForEdit(table, column)) cell->Value = value;
  }
  static void SetCell(Lookup<Row>& rows, int id, std::string_view column, std::string value) {
    rows.Entry(std::to_string(id)).Set(column, std::move(value));
  }

  // Waits for a message, and closes it.
  void Read(const std::string& text) {
    player.Until("SystemUI_Dialogue/TextDialogue", text);
    player.Tap("SystemUI_Dialogue/ButtonOk");
  }
  void UntilGone(std::string_view name) {
    player.Until([&] { return !player.Sees(name); }, name);
  }
  // Lets a window finish opening first.
  void Look(const std::string& name) {
    player.Wait(0.5);
    Shot(name);
  }

  MainSystem& main = MainSystem::Instance();
};

}  // namespace plumtail
