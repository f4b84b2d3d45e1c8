/*
 * Fills the room with cats and answers taps on them. Init settles from the saved periods whether
 * visitors are in, creates the cats and arms the hearts; Clear sends them off again. Taps go on to
 * Home_Manager, which decides whether a story opens or a find is reported, and a granted find
 * comes back here to hide the heart and arm the next one.
 */
#include "home/room/cats/room_cat_manager.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "engine/chance.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "home/map/home_manager.h"
#include "home/room/cats/room_cat.h"

namespace plumtail {
namespace {

constexpr double kSecondsAfterStory = 1;

constexpr char KEY_SHOW_SEC[] = "RoomCatShowSec";
constexpr char KEY_HIDE_SEC[] = "RoomCatHideSec";
// When the visitors leave.
constexpr char KEY_TIME[] = "RoomCatHideDateTime";

int DrawSeconds(SettingId least, SettingId most) {
  return RandomInt(SettingInt(least), SettingInt(most));
}

void BeginPeriods() {
  const int show = DrawSeconds("cat_show_random_sec_min", "cat_show_random_sec_max");
  const int hide = DrawSeconds("cat_hide_random_sec_min", "cat_hide_random_sec_max");
  Save::SaveInt(KEY_SHOW_SEC, show);
  Save::SaveInt(KEY_HIDE_SEC, hide);
  // The hide period starts where the stay ends. Show 60 and hide 30, drawn at 12:00:00, keep
  // visitors in until 12:01:00 and away until 12:01:30.
  Save::SaveDateTime(KEY_TIME, Now().AddSeconds(show));
}

// Whether visitors are in now. It draws new ones, and new periods, when the old have run out.
bool InviteVisitors() {
  const double since_they_left = (Now() - Load::LoadDateTime(KEY_TIME)).TotalSeconds();
  // Negative while the stay lasts. With a hide period of 30, -5 keeps the present visitors, 10
  // reports none and 30 begins new periods.
  const bool have_left = since_they_left >= 0;
  if (have_left && since_they_left < Load::LoadInt(KEY_HIDE_SEC)) return false;
  if (have_left) BeginPeriods();
  RoomCatInventory::Init(have_left);
  return true;
}

}  // namespace

void RoomCat_Manager::Init() {
  const bool has_visitors = InviteVisitors();
  // The player's cat takes its seat before the visitors can use up the free ones.
  if (MainSystem::Instance().TravelingData.isEnd && RoomCatInventory::PointAvailable()) {
    myCat_ = CreateCat(Home_Manager::kMyCatID);
  }
  if (has_visitors) CreateVisitors();
  MyCatReadyHeart();
  FriendCatsReadyHeart();
}

RoomCat& RoomCat_Manager::CreateCat(int id) {
  RoomCat& cat = *Instantiate<RoomCat>("RoomCat", Owner());
  cat.Init(id, Guard([this](RoomCat& tapped) { OnClickEvent(tapped); }),
           Guard([this](RoomCat& tapped) { OnClickHeart(tapped); }), Owner());
  return cat;
}

void RoomCat_Manager::CreateVisitors() {
  for (const int id : RoomCatInventory::Cats()) {
    // Asked again for each visitor, since each cat created may take a seat.
    if (!RoomCatInventory::PointAvailable()) return;
    RoomCat& cat = CreateCat(id);
    friendCats_.push_back(cat);
    // Keeps FriendCatsReadyHeart from drawing a visitor that has gone.
    cat.OnOnDestroy = Guard([this](RoomCat& gone) { std::erase(friendCats_, Ref<RoomCat>(gone)); });
  }
}

std::vector<Ref<RoomCat>> RoomCat_Manager::CatsInRoom() const {
  // A copy, so that Clear can walk it even as a leaving cat is erased from friendCats_.
  std::vector<Ref<RoomCat>> cats = friendCats_;
  if (myCat_) cats.insert(cats.begin(), myCat_);
  return cats;
}

void RoomCat_Manager::Clear() {
  for (const Ref<RoomCat>& cat : CatsInRoom()) cat->Leave();
}

void RoomCat_Manager::ToggleCat(bool active) {
  for (const Ref<RoomCat>& cat : CatsInRoom()) cat->ActiveCat(active);
}

void RoomCat_Manager::ToggleCatEvent(bool active) {
  for (const Ref<RoomCat>& cat : CatsInRoom()) cat->ActiveEvent(active);
}

void RoomCat_Manager::MyCatReadyHeart() {
  if (myCat_) myCat_->ReadyHeart(MainSystem::Instance().HideAndSeekData.MyCatCooltime);
}

void RoomCat_Manager::FriendCatsReadyHeart() {
  if (friendCats_.empty()) return;
  RandomElement(friendCats_)->ReadyHeart(MainSystem::Instance().HideAndSeekData.FriendCatCooltime);
}

void RoomCat_Manager::OnClickEvent(RoomCat& cat) {
  if (const Ref<Home_Manager> home = FindInScene<Home_Manager>()) {
    home->CheckCatEvent(std::to_string(cat.Id), cat.Owner().WorldPosition());
  }
}

void RoomCat_Manager::OnClickHeart(RoomCat& cat) {
  const Ref<Home_Manager> home = FindInScene<Home_Manager>();
  if (!home || !home->CheckHideAndSeek(cat.Id)) return;
  const std::string id = std::to_string(cat.Id);
  const Vec2 point = cat.Owner().WorldPosition();
  // A story takes the place of the find, so no find is reported for this tap.
  if (home->CheckCatEvent(id, point)) {
    cat.ActiveButton(false);
    After(kSecondsAfterStory, [this] { MyCatReadyHeart(); });
    return;
  }
  const bool is_mine = cat.Id == Home_Manager::kMyCatID;
  const auto found = Guard([this, is_mine, tapped = Ref<RoomCat>(cat)] {
    // The cat may have left before the hearts are granted.
    if (tapped) tapped->ActiveButton(false);
    is_mine ? MyCatReadyHeart() : FriendCatsReadyHeart();
  });
  is_mine ? home->FindCat(point, found) : home->FindFriendCat(id, point, found);
}

}  // namespace plumtail
