/*
 * Checks local notifications from scheduling to the command that shows them, and how push consent
 * and the token are kept. PushManager schedules by name and delay in seconds, `player` moves time
 * forward, and Desktop's list of started commands tells what was shown.
 */
#include "ui/push_manager.h"

#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "device/notification_center.h"
#include "engine/os/desktop.h"
#include "support/play_test.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PushTest : public PlayTest {
 protected:
  // The bodies of the notifications that reached the desktop.
  static std::vector<std::string> Shown() {
    std::vector<std::string> bodies;
    // The body is the command's last argument, as in the full notify-send line checked below.
    for (const auto& command : Desktop::Get().started) bodies.push_back(command.back());
    return bodies;
  }

  PushManager& push = PushManager::Instance();
};

TEST_F(PushTest, OnlyTheLatestUnderANameIsShownAndOnlyOnce) {
  push.SetLocalPush(5, "Plumtail", "replaced", "TripPicture_0");
  // Replaces the 5 second entry, so nothing may show by second 9. The leading dashes test that
  // `--` ends the options before the text.
  push.SetLocalPush(10, "Plumtail", "--latest", "TripPicture_0");
  push.SetLocalPush(5, "Plumtail", "withdrawn", "TripPicture_1");
  push.DeleteLocalPush("TripPicture_1");
  push.SetLocalPush(-5, "Plumtail", "past", "TripPicture_2");
  player.Wait(9);
  EXPECT_THAT(Shown(), IsEmpty());
  player.Wait(3);
  EXPECT_THAT(Desktop::Get().started, ElementsAre(ElementsAre("notify-send", "--app-name=Plumtail",
                                                              "--", "Plumtail", "--latest")));
  EXPECT_FALSE(MainSystem::LoadLocal_String("TripPicture_1"));
  // The entry that was already past is not shown, yet its record stays, unlike the withdrawn one.
  EXPECT_TRUE(MainSystem::LoadLocal_String("TripPicture_2"));
}

TEST_F(PushTest, SwitchedOffItSchedulesAndWithdrawsNothing) {
  push.SetLocalPush(5, "Plumtail", "earlier", "TripPicture_0");
  MainSystem::Instance().PushEnable = false;
  push.SetLocalPush(5, "Plumtail", "later", "TripPicture_0");
  player.Skip(60);
  EXPECT_THAT(Shown(), ElementsAre("earlier"));
}

TEST_F(PushTest, WhatIsNotYetDueOutlastsTheService) {
  push.SetLocalPush(5, "Plumtail", "missed", "TripPicture_0");
  push.SetLocalPush(100, "Plumtail", "kept", "TripPicture_1");
  push.SetLocalPush(100, "Plumtail", "withdrawn", "TripPicture_2");
  FindInScene<NotificationCenter>()->Destroy();
  player.Wait(10);

  NotificationCenter::Install();
  push.DeleteLocalPush("TripPicture_2");
  // Time is now past 100 seconds, when `kept` is due; `missed` fell due at 5 with no service
  // running and is dropped, not shown late.
  player.Skip(100);
  EXPECT_THAT(Shown(), ElementsAre("kept"));
}

TEST_F(PushTest, KeepsConsentAndTheTokenWithoutLoggingIt) {
  push.PushEnable(Enums::FCM::night, true);
  EXPECT_EQ(Load::LoadString("FCM_Night"), "True");
  EXPECT_EQ(Load::LoadString("FCM_Day"), "");

  int calls = 0;
  push.InitPush([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(WasLogged("Authorization granted"));
  push.OnTokenReceived("a-secret");
  // The callback ran once within InitPush and is kept, so the token's arrival runs it again.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(push.pushToken, "a-secret");
  EXPECT_FALSE(WasLogged("a-secret"));
}

}  // namespace
}  // namespace plumtail
