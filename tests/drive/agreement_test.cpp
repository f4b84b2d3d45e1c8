/*
 * Starts a settled home, where the game and the data folder agree, then changes four things in the
 * game's memory alone: hearts, an item count, the room's items and the list of posts. Each must
 * bring one complaint.
 */
#include "drive/agreement.h"

#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AgreementTest : public PlayTest {};

TEST_F(AgreementTest, FindsWhereTheGameHasStrayedFromTheServer) {
  player.StartAtHome("settled");
  player.Wait(2);
  ASSERT_THAT(Disagreements(player.DataFolder()), IsEmpty());

  MainSystem& game = MainSystem::Instance();
  game.User.Heart += 1;
  game.ItemInven[2] += 1;
  RoomItemInventory::AddItemToMap(RoomItemInventory::OnInventoryItem().begin()->first, 0, false);
  game.ContentListDataInfo.erase(game.ContentListDataInfo.begin());
  // ElementsAre fixes number and order, so a fifth complaint fails too.
  EXPECT_THAT(Disagreements(player.DataFolder()),
              ElementsAre(HasSubstr("hearts"), HasSubstr("items"), HasSubstr("the room's"),
                          HasSubstr("posts")));
}

}  // namespace
}  // namespace plumtail
