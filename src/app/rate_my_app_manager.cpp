/*
 * Decides whether to ask for a rating and records the answer in MainSystem's RateApp. Only the
 * state NextTime lets the prompt open; DontShowEver and Confirm end the asking, while the later
 * button keeps NextTime and moves NextShowTime ahead.
 */
#include "app/rate_my_app_manager.h"

#include "core/data/lookups.h"
#include "core/kept_component.h"
#include "core/main_system.h"
#include "engine/clock.h"
#include "engine/os/desktop.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

constexpr TextId kQuestion{"rate_app"};
constexpr TextId kNever{"rate_1"};
constexpr TextId kLater{"rate_2"};
constexpr TextId kRateNow{"rate_3"};
constexpr SettingId kPicturesNeeded{"rate_my_app_picture"};
constexpr SettingId kHoursToWait{"rate_my_app_next_time"};
constexpr SettingId kReviewPage{"review_android"};

}  // namespace

RateMyAppManager& RateMyAppManager::Instance() {
  return KeptComponent(instance_, "RateMyAppManager");
}

void RateMyAppManager::CheckRateApp() const {
  const MainSystem& main = MainSystem::Instance();
  if (main.RateApp.isRateMyApp != Enums::RateMyApp::NextTime) return;
  // The prompt is due from NextShowTime itself on: with a wait of 24 hours, an answer at 10:00
  // allows it again at 10:00 the next day.
  if (Clock::Get().LocalNow() < main.RateApp.NextShowTime) return;
  if (main.User.PictureTotalCount < SettingInt(kPicturesNeeded)) return;
  Ui().OpenSelectButtons(Text(kQuestion), {Text(kRateNow), Text(kLater), Text(kNever)}, TakeAnswer,
                         1);
}

// Tells the buttons apart by their shown text, so the three texts must differ in every language. A
// text that matches none leaves the record unchanged.
void RateMyAppManager::TakeAnswer(const std::string& button) {
  RateMyApp& record = MainSystem::Instance().RateApp;
  if (button == Text(kNever)) {
    record.isRateMyApp = Enums::RateMyApp::DontShowEver;
  } else if (button == Text(kLater)) {
    record.isRateMyApp = Enums::RateMyApp::NextTime;
    record.NextShowTime = Clock::Get().LocalNow().AddHours(SettingInt(kHoursToWait));
  } else if (button == Text(kRateNow)) {
    record.isRateMyApp = Enums::RateMyApp::Confirm;
    Desktop::Get().OpenLink(SettingText(kReviewPage));
  }
  MainSystem::Instance().SaveRateMyApp();
}

}  // namespace plumtail
