/*
 * Lists one cat's replayable stories and opens the one that is tapped. ShowEventList decides from
 * the story's "list_type" and from whether it was seen if it is listed and if it is locked, and
 * AddSlot builds the entry. A tap on the lock gives a hint, a tap on the slot replays the story.
 */
#include "social/feed/ui_sns_event_list.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "social/feed/followers.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenSNSEventList(const std::string& catID) {
  Push<UI_SNS_EventList>("SNSEventListPanel")->ShowEventList(catID);
}

void UI_SNS_EventList::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_SNS_EventList::ShowEventList(const std::string& catID) {
  for (const Row& story : ReplayableStoriesOf(catID)) {
    const std::string& listing = story["list_type"];
    const bool is_seen = MainSystem::Instance().EventInven.IsEnable(story.Int("id"));
    if (listing == "hide" && !is_seen && !ShowsAllContents()) continue;

    // Unless all contents are shown, a seen "hide" or "on" story is open and an unseen "on" story
    // is locked. Other listings stay locked even when seen, and don't clear the empty panel.
    const bool counts = listing == "hide" || listing == "on" || ShowsAllContents();
    AddSlot(story, !ShowsAllContents() && !(counts && is_seen));
    if (counts) Find("emptyPanel")->SetActive(false);
  }
}

void UI_SNS_EventList::AddSlot(const Row& story, bool is_locked) {
  const std::string& id = story["id"];
  Node& slot = *Instantiate("SNSEventSlot", Find<ScrollView>("listGrid")->Content());
  slot.name = id;
  slot.Find<Label>("TextName")->SetText(story["name"]);
  slot.Find("Lock")->SetActive(is_locked);
  // The handlers outlive this call, so they capture the id by copy.
  slot.Find<Button>("Lock")->OnTap([id] { OnClick_Locked(id); });
  slot.Require<Button>()->OnTap([id] { OnClick_ShowNovel(id); });
}

void UI_SNS_EventList::OnClick_ShowNovel(const std::string& eventID) {
  PlaySE("touch");
  Ui().OpenNovel(eventID, /*isAdBanner=*/true, /*isReplay=*/true, /*isSkip=*/true, {});
}

void UI_SNS_EventList::OnClick_Locked(const std::string& eventID) {
  const std::string hint = Db().DB_EventByID[eventID].Lines("how_to_open");
  // A "-" means that there is no hint, so the tap stays silent.
  if (hint == "-") return;
  PlaySE("touch");
  Ui().OpenDialogue(hint);
}

}  // namespace plumtail
