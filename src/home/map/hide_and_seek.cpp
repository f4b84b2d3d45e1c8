/*
 * Runs the game in which the player's cat or a friend's hides on the map and is found by a tap.
 * The timer started by FinishTutorial gives each cat a chance to hide whenever it is neither
 * hiding nor resting. A tap on a hiding cat first looks for a waiting story; without one, the find
 * is reported, and hearts fly only once it is granted. Story, reward and settled refusal all end
 * in EndHiding, which puts the cat back.
 */
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/chance.h"
#include "home/hud/ui_main_top.h"
#include "home/map/draw_among.h"
#include "home/map/event_manager.h"
#include "home/map/home_manager.h"
#include "home/map/ui_hide_and_seek_cat.h"
#include "net/calls/ajax_update_game_data.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using CatType = Home_Manager::CatType;

constexpr float catScaleOutdoor = 0.75f;
constexpr double kSecondsBeforeEvent = 0.5;

// What differs between the player's cat and a friend.
struct HidingRules {
  HideAndSeekTypes type;
  SettingId percent;
  SettingId rest_seconds;
  // Points to the member of HideAndSeek that holds this cat's rest, so that Cooltime can both read
  // and write it for either cat.
  DateTime HideAndSeek::*cooltime;
};

HidingRules RulesFor(CatType cat) {
  if (cat == CatType::MyCat) {
    return {HideAndSeekTypes::MY_CAT, "hide_prob_me", "hide_time_me", &HideAndSeek::MyCatCooltime};
  }
  return {HideAndSeekTypes::FRIEND_CAT, "hide_prob_friend", "hide_time_friend",
          &HideAndSeek::FriendCatCooltime};
}

DateTime& Cooltime(CatType cat) {
  return MainSystem::Instance().HideAndSeekData.*RulesFor(cat).cooltime;
}

void StartCooltime(CatType cat) {
  Cooltime(cat) = Now().AddSeconds(SettingInt(RulesFor(cat).rest_seconds));
}

}  // namespace

void Interface_Manager::ShowFX_CatTalk(Vec2 worldPosition) {
  Instantiate("Fx_CatTalk")->Find("Position")->SetWorldPosition(worldPosition);
}

void Home_Manager::FinishTutorial() {
  // The timer may be running already; a second one would double the draws.
  if (!hide_timer_.IsRunning()) hide_timer_ = HideAndSeekTimer();
}

Routine Home_Manager::HideAndSeekTimer() {
  while (true) {
    co_await Seconds(1);
    TryToHide(CatType::MyCat);
    TryToHide(CatType::FriendCat);
  }
}

void Home_Manager::TryToHide(CatType cat) {
  if (IsHiding(cat) || Now() < Cooltime(cat)) return;
  // The draw is in hundredths of a percent: a setting of 5 wins on 0 to 499 out of 10000. A loss
  // starts the rest, or the next second would simply draw again.
  if (RandomInt(0, 10000) < SettingInt(RulesFor(cat).percent) * 100) {
    StartHideAndSeek(cat);
  } else {
    StartCooltime(cat);
  }
}

bool Home_Manager::IsHiding(CatType cat) const {
  return cat == CatType::MyCat ? hideAndSeekMyCat_ : hideAndSeekFriendCat_;
}

bool Home_Manager::CheckHideAndSeek(int catID) const {
  return IsHiding(catID == kMyCatID ? CatType::MyCat : CatType::FriendCat);
}

void Home_Manager::StartHideAndSeek(CatType cat) {
  if (cat == CatType::MyCat) {
    transformMyCat_->SetParent(*Find("CatLayer"));
    MoveToHideSpot(*transformMyCat_, *transformFriendCat_);
    hideAndSeekModePanel_->SetActive(true);
    ShowOutdoorLook(true);
    hideAndSeekMyCat_ = true;
  } else if (hideAndSeekCatFriend_->SetHideAndSeek()) {
    // Reached only if SetHideAndSeek agreed. Otherwise nothing is marked and no rest starts, so a
    // later tick may draw again.
    MoveToHideSpot(*transformFriendCat_, *transformMyCat_);
    hideAndSeekFriendCat_ = true;
  }
}

void Home_Manager::MoveToHideSpot(Node& cat, const Node& other) {
  // A spot counts as taken within 1 unit of the other cat, which avoids comparing coordinates for
  // equality. If every spot is taken, DrawAmong picks from them all.
  const auto is_free = [taken = other.WorldPosition()](const Ref<Node>& spot) {
    return glm::distance(spot->WorldPosition(), taken) > 1;
  };
  cat.SetWorldPosition(DrawAmong(hideAndSeekSpots_, is_free)->WorldPosition());
  cat.scale = Vec2(catScaleOutdoor);
}

void Home_Manager::EndHiding(CatType cat) {
  if (cat == CatType::MyCat) {
    // Cleared first, because RandomTouchSpot goes through OnClick_TouchArea, which does nothing
    // while the cat is hiding.
    hideAndSeekMyCat_ = false;
    hideAndSeekModePanel_->SetActive(false);
    RandomTouchSpot();
  } else {
    hideAndSeekFriendCat_ = false;
    transformFriendCat_->SetPosition(friendCatDisablePos_);
    hideAndSeekCatFriend_->StopAnimation();
  }
}

void Home_Manager::OnClick_FindCat() {
  if (!hideAndSeekMyCat_) return;
  const Vec2 point = transformMyCat_->WorldPosition();
  if (!CheckCatEvent(std::to_string(kMyCatID), point)) FindCat(point);
}

void Home_Manager::OnClick_FindFriendCat() {
  if (!hideAndSeekFriendCat_) return;
  const std::string id = hideAndSeekCatFriend_->nowCatData["id"];
  const Vec2 point = transformFriendCat_->WorldPosition();
  if (!CheckCatEvent(id, point)) FindFriendCat(id, point);
}

bool Home_Manager::CheckCatEvent(const std::string& catID, Vec2 point) {
  // A story is already about to open, so a tap on either cat during the short delay counts as
  // handled and reports no find.
  if (!opening_event_.empty()) return true;
  const Ref<Event_Manager> events = Owner().Require<Event_Manager>();
  if (!events->CheckCatEvent(catID)) return false;

  opening_event_ = events->GetRunEventID();
  PlaySE("cat_01");
  Ui().ShowFX_CatTalk(point);
  const bool is_mine = catID == std::to_string(kMyCatID);
  After(kSecondsBeforeEvent,
        [this, is_mine] { is_mine ? ShowCatEventMyCat() : ShowCatEventFriend(); });
  return true;
}

void Home_Manager::ShowCatEvent(CatType cat) {
  // Emptied as it is read, so that CheckCatEvent no longer swallows later taps.
  const std::string eventID = std::exchange(opening_event_, {});
  EndHiding(cat);
  StartCooltime(cat);
  Ui().OpenNovel(eventID, /*isAdBanner=*/false, /*isReplay=*/false, /*isSkip=*/false, {});
}

void Home_Manager::FindCat(Vec2 point, Callback<> done) {
  ReportFind(CatType::MyCat, point, std::move(done));
}

void Home_Manager::FindFriendCat(const std::string&, Vec2 point, Callback<> done) {
  ReportFind(CatType::FriendCat, point, std::move(done));
}

void Home_Manager::ReportFind(CatType cat, Vec2 point, Callback<> done) {
  // Stays up until the matter is settled: SuccessHideAndSeek takes it down after a grant,
  // OnCurrencySynced after a refusal.
  Ui().ShowLoading(true);
  const auto on_answer = [this, cat, point, done = std::move(done)](bool granted) {
    if (!granted) {
      return Ajax_UpdateGameData::SyncCurrency(Guard([this, cat](bool ok) {
        cat == CatType::MyCat ? SyncCurrencyMyCat(ok) : SyncCurrencyFriendCat(ok);
      }));
    }
    UI_Main_Top::FlyHearts(point);
    SuccessHideAndSeek(cat);
    Call(done);
  };
  Ajax_UpdateGameData::UpdateHideAndSeek(RulesFor(cat).type, Guard(on_answer));
}

void Home_Manager::SuccessHideAndSeek(CatType cat) {
  Ui().ShowLoading(false);
  PlaySE("cat_01");
  PlaySE("get_heart");
  UI_Main_Top::Refresh();
  EndHiding(cat);
}

// After a refused find. Without the balances the cat stays, and may be tapped again.
void Home_Manager::OnCurrencySynced(CatType cat, bool ok) {
  Ui().ShowLoading(false);
  if (!ok) return;
  // A refused find still starts the rest, so the cat does not hide again at once.
  StartCooltime(cat);
  UI_Main_Top::Refresh();
  EndHiding(cat);
}

}  // namespace plumtail
