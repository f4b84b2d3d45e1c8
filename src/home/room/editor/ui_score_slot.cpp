/*
 * Shows the room's comfort score and, on a tap, opens a tip with the score and the bonuses that it
 * brings. The number is read again whenever the slot is enabled; a change while it is showing
 * needs a call of UpdateScore.
 */
#include "home/room/editor/ui_score_slot.h"

#include "base/text.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/room_item_inventory.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kComfortTip{"267"};

}  // namespace

void UI_ScoreSlot::OnCreate() {
  Find<Image>("ScoreIcon")->SetSprite(MainSystem::Instance().SpriteIcons("room_score"));
  Owner().Require<Button>()->OnTap(OnClick_ScoreTip);
}

void UI_ScoreSlot::UpdateScore() {
  Find<Label>("ScoreText")->SetText(std::to_string(RoomItemInventory::GetMapScore()));
}

void UI_ScoreSlot::OnClick_ScoreTip() {
  PlaySE("touch");
  RoomItemInventory::SetScoreTicket();
  std::vector<std::string> ticket_effect;
  // Each key is the id of a text that takes the time as its argument. Entries of zero seconds or
  // less add no line to the tip.
  for (const auto& [ticket, seconds] : RoomItemInventory::OnMapScoreByTicket()) {
    if (seconds > 0)
      ticket_effect.push_back(Text(ticket, LeftTime(TimeSpan::FromSeconds(seconds))));
  }
  // With no bonus, the tip keeps the line break before its empty bonus part.
  Ui().OpenDialogue(Text(kComfortTip, RoomItemInventory::GetMapScore(), Join(ticket_effect, "\n")));
}

}  // namespace plumtail
