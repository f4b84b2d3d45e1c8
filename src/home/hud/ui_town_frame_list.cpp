/*
 * Lets the player pick a town frame from a grid of slots. UpdatePanel fills the slots from the
 * frame table and hands each one a callback. A press on an open slot sends its id through that
 * callback to OnSetFrameID, which stores the choice and fills the panel again. User.TownFrameID is
 * the state they share: it decides which slot carries the check mark.
 */
#include "home/hud/ui_town_frame_list.h"

#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/town_frame.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kFrameInUse{"165"};
constexpr TextId kFrameLocked{"166"};

}  // namespace

void Interface_Manager::OpenTownFrameList(Callback<> done) {
  Push<UI_TownFrameList>("TownFrameListPanel")->ShowTownFrameList(std::move(done));
}

void UI_TownFrameSlot::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_SetFrameID(); });
}

// Runs again for the same slot after each choice, so it sets every flag and node both ways and
// leaves nothing over from the last time.
void UI_TownFrameSlot::InitSlot(const std::string& frameID, Callback<std::string> chosen) {
  const MainSystem& main = MainSystem::Instance();
  const Row& frame = Db().DB_TownFrameByID[frameID];
  resultHandler_ = std::move(chosen);
  frameID_ = frameID;
  isAleadySet_ = frameID == main.User.TownFrameID;
  // isAllContents opens every frame without looking at its condition.
  isOpen_ = main.isAllContents || ConditionManager::CheckCondition(frame);

  Find<Image>("frameSprite")->SetSprite(main.SpriteTownFrame(frameID));
  Find<Label>("frameName")->SetText(frame["name"]);
  Find("buttonCheck")->SetActive(isAleadySet_);
  Find("imageLock")->SetActive(!isOpen_);
  const Ref<Label> conditonText = Find<Label>("conditonText");
  conditonText->SetActive(!isOpen_);
  // The condition is put into words only for a locked frame; for an open one the label is hidden
  // and keeps its old text.
  if (!isOpen_) conditonText->SetText(ConditionManager::StringCondition(frame));
}

void UI_TownFrameSlot::OnClick_SetFrameID() {
  // The frame in use is tested first, so it gets its own message even if its condition no longer
  // holds. Neither alert plays the touch sound or reaches the list.
  if (isAleadySet_) return ShowAlert(kFrameInUse);
  if (!isOpen_) return ShowAlert(kFrameLocked);
  PlaySE("touch");
  Call(resultHandler_, frameID_);
}

void UI_TownFrameList::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_TownFrameList::ShowTownFrameList(Callback<> closed) {
  resultHandler_ = std::move(closed);
  UpdatePanel();
  ScaleIn();
}

void UI_TownFrameList::UpdatePanel() {
  const MainSystem& main = MainSystem::Instance();
  Find<Image>("townFrameSet")->SetSprite(main.SpriteTownFrame(main.User.TownFrameID));

  const Rows& frames = Db().DB_TownFrameByIndex;
  const std::vector<Ref<Node>> slots = Find<ScrollView>("listGrid")->Content().Children();
  // The slots are nodes already in the layout, and none are created here. With 12 slots and 9
  // frames, slots 0 to 8 are filled and 9 to 11 are hidden. The number of nodes is also the upper
  // limit on the frames shown.
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < frames.size());
    // Must come before frames[i] is read, since i can be past the table's end.
    if (i >= frames.size()) continue;
    slots[i]->Require<UI_TownFrameSlot>()->InitSlot(
        frames[i]["id"], [this](const std::string& id) { OnSetFrameID(id); });
  }
}

void UI_TownFrameList::OnSetFrameID(const std::string& id) {
  // User has to change before UpdatePanel, which reads the id from there for both the large
  // picture and the check marks.
  MainSystem::Instance().User.TownFrameID = id;
  SaveTownFrameID(id);
  UpdatePanel();
}

void UI_TownFrameList::DestoryUI() {
  Destroy();
  Call(resultHandler_);
}

}  // namespace plumtail
