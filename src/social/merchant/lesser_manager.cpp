/*
 * Runs the merchant's cycle of stay and absence on the map. CheckLesserMode compares the clock
 * with the two times in the saved record, shows or hides him, and starts AwaitChange, which calls
 * it again when the next time is due. Once both times have passed, a new visit is drawn and saved.
 * An open shop holds this cycle still, and closing it starts a fresh check.
 */
#include "social/merchant/lesser_manager.h"

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/time_sys.h"
#include "engine/chance.h"
#include "engine/widgets/button.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr SettingId kStayMinutes{"lesser_stay_time"};
constexpr SettingId kWaitMinutes{"lesser_wait_time"};
constexpr SettingId kGreetingEvent{"lesser_event_id"};

constexpr float kLightScale = 1.25f;

LesserShop& Visit() { return MainSystem::Instance().LesserShopData; }

// The first visit is over at once, so that he appears only after a wait. Throws DataError.
LesserShop DrawVisit(bool first) {
  const Rows& goods = Db().DB_LesserItemList;
  if (goods.empty()) throw DataError("he has no goods");
  const int wait = SettingRange(kWaitMinutes).Draw();
  const int stay = SettingRange(kStayMinutes).Draw();

  LesserShop visit{.isNew = false};
  // Drawn at 12:00 with a stay of 10 and a wait of 30 minutes, a later visit lasts until 12:10 and
  // the next is due at 12:40. The first one gets 12:00 and 12:30, so the check that follows finds
  // it already over.
  visit.StayTime = Now().AddMinutes(first ? 0 : stay);
  visit.HideTime = visit.StayTime.AddMinutes(wait);
  // Each offer is drawn on its own, so the same item can come up twice in a visit.
  for (std::string& offer : visit.ShopItemID) offer = RandomElement(goods)["id"];
  return visit;
}

}  // namespace

void Lesser_Manager::OnCreate() {
  OnTap(*this, "buttonLesser", [this] { OnClick_OpenLesserShop(); });
  Find("lesserAlert")->SetActive(false);
  ShowLesserShop(false);
}

void Lesser_Manager::OnStart() {
  if (Tuto_Manager::Instance().isCompleteTutorialForNewGame) FinishTutorial();
}

void Lesser_Manager::OnEnable() {
  // Hiding the map ends the wait.
  if (has_started_ && !isShopOpen_) CheckLesserMode();
}

void Lesser_Manager::FinishTutorial() {
  has_started_ = true;
  if (Visit().isNew) InitLesserShopData();
  CheckLesserMode();
}

void Lesser_Manager::InitLesserShopData() { ResetLesserShopData(/*first=*/true); }

bool Lesser_Manager::ResetLesserShopData(bool first) {
  try {
    // DrawVisit throws before the assignment takes place, so a failed draw leaves the old record
    // whole and unsaved.
    Visit() = DrawVisit(first);
  } catch (const DataError& error) {
    LogWarning("The merchant stays away: {}", error.what());
    return false;
  }
  MainSystem::Instance().SaveLesserShop();
  Find("lesserAlert")->SetActive(true);
  return true;
}

void Lesser_Manager::CheckLesserMode() {
  StopRoutines();
  ShowLesserShop(false);
  if (Now() >= Visit().HideTime) {
    if (ResetLesserShopData(/*first=*/false)) ShowLesserShopButton();
  } else if (Now() >= Visit().StayTime) {
    AwaitChange(Visit().HideTime);
  } else {
    ShowLesserShopButton();
  }
}

void Lesser_Manager::ShowLesserShopButton() {
  ShowLesserShop(true);
  AwaitChange(Visit().StayTime);
}

void Lesser_Manager::ShowLesserShop(bool show) {
  Find("lesserOnMap")->SetActive(show);
  Find("lesserLight")->scale = Vec2(show ? kLightScale : 0);
}

Routine Lesser_Manager::AwaitChange(DateTime due) {
  // Waiting before the first test keeps CheckLesserMode and this routine from calling each other
  // without a pause. While the shop is open the wait goes on past the due time, so that the offers
  // on display are not replaced by a new visit.
  do {
    co_await Seconds(1);
  } while (Now() < due || isShopOpen_);
  CheckLesserMode();
}

void Lesser_Manager::OnClick_OpenLesserShop() {
  if (MainSystem::Instance().EventInven.IsEnable(SettingInt(kGreetingEvent))) {
    return OnCompleteLesserShop();
  }
  Ui().OpenNovel(SettingText(kGreetingEvent), /*isAdBanner=*/false, /*isReplay=*/false,
                 /*isSkip=*/false, Guard([this] { OnCompleteLesserShop(); }));
}

void Lesser_Manager::OnCompleteLesserShop() {
  Find("lesserAlert")->SetActive(false);
  isShopOpen_ = true;
  Ui().OpenLesserShop(Guard([this] { OnClosedLesserShop(); }));
}

void Lesser_Manager::OnClosedLesserShop() {
  // The flag must fall first, or the wait that the check starts would not end.
  isShopOpen_ = false;
  CheckLesserMode();
}

}  // namespace plumtail
