#include "net/calls/ajax_mail.h"
#include "sdk/money/ads/ad_mgr.h"
#include "sdk/money/ads/android_ads.h"
#include "sdk/money/game_ad_manager.h"
#include "sdk/money/ui_video_reward.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/preferences/xpref_store.h"
#include "sdk/sdk_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public SdkTest {
 protected:
  void ShowVideo() {
    ads.ShowVideo([this] { outcomes.push_back(true); }, [this] { outcomes.push_back(false); });
  }
  bool BannerShows() {
    player.Wait(0.6);
    const Ref<Node> banner = FindInScene("AdBanner");
    return banner && banner->opacity > 0.5f;
  }

  GameAdManager& ads = GameAdManager::Instance();
};

TEST_F(AdsTest, BeforeTheStartThereIsNoBannerAndVideosFail) {
  ExpectLoggedError("GameAdManager is not init, return");
  ads.RequestAds();
  ads.ShowBanner();
  ShowVideo();
  EXPECT_FALSE(Outcome());
  EXPECT_FALSE(BannerShows());
}

TEST_F(AdsTest, TheStartAsksTheNetworkOnceAndTakesThePublishersSettings) {
  const auto& starts = Spy(kAds, "initialize");
  const auto& gravities = Spy(kAds, "setBannerLayoutGravity");
  StartPublisher();
  StartPublisher();
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_THAT(gravities, ElementsAre(ElementsAre(87)));
  EXPECT_EQ(TesserasAdMgr::GetConfig()->GetAdConfigureID("VIDEO"), "plumtail-video");

  player.Skip(170);
  EXPECT_FALSE(ads.CheckInterstitialTime());
  player.Skip(20);
  EXPECT_TRUE(ads.CheckInterstitialTime());
  EXPECT_FALSE(ads.CheckInterstitialTime());
}

TEST_F(AdsTest, TheBannerKeepsOffButtons) {
  StartPublisher();
  Build("<button inset='0'/><pill name='Above' bottom='48'/>");
  ads.ShowBanner();
  EXPECT_TRUE(BannerShows());
  const Ref<Node> low = Build("<round name='Low' bottom='20' right='30'/>");
  EXPECT_FALSE(BannerShows());
  player.Tap("Low");
  low->Destroy();
  EXPECT_TRUE(BannerShows());

  ads.HideBannerForSeconds(1);
  EXPECT_FALSE(BannerShows());
  player.Wait(1.5);
  EXPECT_TRUE(BannerShows());
  ads.RemoveBanner();
  EXPECT_FALSE(BannerShows());
}

TEST_F(AdsTest, TheBannerSpeaksTheLanguageOfTheGameOnEveryShow) {
  StartPublisher();
  ads.ShowBanner();
  EXPECT_TRUE(BannerShows());
  player.Expect("AdBanner", Text("ad_banner"));
  UseLanguage("Japanese");
  ads.RemoveBanner();
  ads.ShowBanner();
  EXPECT_TRUE(BannerShows());
  player.Expect("AdBanner", Text("ad_banner"));
}

TEST_F(AdsTest, EachShowEndsOnceWhateverIsReported) {
  StartPublisher();
  Spy(kAds, "showVideoAd");
  Break("plumtail.Analytics", "customEvent");
  ExpectLoggedError("out of order");
  const auto end_with = [this](std::vector<const char*> reports) {
    outcomes.clear();
    ShowVideo();
    for (const char* report : reports) Post(TsrADSDK::kNodeName, report);
    return outcomes;
  };
  EXPECT_THAT(end_with({"onShowSuccessCallback", "onADCompleteCallback"}), IsEmpty());
  EXPECT_THAT(end_with({"onADCloseCallback", "onADCloseCallback", "onShowFailedCallback"}),
              ElementsAre(true));
  EXPECT_THAT(end_with({"onShowFailedCallback", "onADCloseCallback"}), ElementsAre(false));
}

TEST_F(AdsTest, WithAdsRemovedOrInTheEditorAVideoSucceedsAtOnce) {
  XPrefStore::SetInt("tsr_ad_remove", 1);
  StartPublisher();
  ShowVideo();
  ads.ShowBanner();
  EXPECT_FALSE(BannerShows());
  ads.SetAdRemove(false);
  Host::is_editor = true;
  ShowVideo();
  EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(AdsTest, AnInterstitialWaitsForTheStartAndShowsOnlyWithAds) {
  const auto& shows = Spy(kAds, "showInterstitialAd");
  ads.ShowInterstitial();
  EXPECT_THAT(shows, IsEmpty());
  StartPublisher();
  ads.ShowInterstitial();
  EXPECT_EQ(shows.size(), 1u);
  ads.SetAdRemove(true);
  ads.ShowInterstitial();
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_TRUE(ads.IsAdRemoved());
}

class VideoButtonTest : public SdkTest {
 protected:
  void SetUp() override {
    StartPublisher();
    LogIn();
  }

  void PlaceButton() {
    if (button) button->Destroy();
    button = Instantiate<UI_VideoReward>("ButtonVideoReward");
    player.Step();
  }
  void Accept() {
    player.Tap("ButtonVideoReward");
    player.Tap("ButtonYes");
  }
  void Watch() {
    Accept();
    player.Until("PlaceholderVideo");
    player.Until("TextDialogue", "@102");
    player.Tap("ButtonOk");
  }
  void ExpectRefusal(const char* words) {
    player.Tap("ButtonVideoReward");
    player.Until("SystemUI_Dialogue/TextDialogue", words);
    player.Tap("ButtonOk");
  }
  size_t MailCount() {
    size_t count = 0;
    Ajax_Mail::GetMailSList([&](bool ok, std::vector<MailBox> mails) {
      count = mails.size();
      outcomes.push_back(ok);
    });
    EXPECT_TRUE(Outcome());
    return count;
  }
  int Charges() const { return button->Record().nowChargeCount; }

  Ref<UI_VideoReward> button;
};

TEST_F(VideoButtonTest, VideosBringMailUntilTheChargesOrTheDayRunOut) {
  SetSetting("video_reward_max_day", "4");
  PlaceButton();
  const size_t mails = MailCount();
  for (int i = 0; i < 3; ++i) Watch();
  EXPECT_EQ(MailCount(), mails + 3);

  PlaceButton();
  ExpectRefusal("The next video is ready in");
  player.Skip(15 * 60);
  Watch();
  player.Skip(15 * 60);
  ExpectRefusal("That's all for today");
  player.Skip(24 * 3600);
  player.Wait(1);
  EXPECT_EQ(std::pair(button->Record().playCount, Charges()), std::pair(0, 3));
}

TEST_F(VideoButtonTest, NoOtherEndingCostsAChargeOrStopsTheRefill) {
  SetSetting("video_reward_cooltime", "1");
  PlaceButton();
  const std::function<void()> endings[] = {[this] {
                                             player.Tap("ButtonVideoReward");
                                             player.Tap("ButtonNo");
                                           },
                                           [this] {
                                             Accept();
                                             player.Tap("PlaceholderVideo/ButtonClose");
                                           },
                                           [this] {
                                             ScriptedServer refusing;
                                             refusing.AnswerResult(50);
                                             Connect(refusing.Address());
                                             HttpManager::Instance()->SetUserSessionInfo(
                                                 main.Info.UserKey, main.Info.UUID);
                                             Accept();
                                             player.Until("TextDialogue", "@request_2");
                                             player.Tap("ButtonOk");
                                           }};
  for (const auto& end : endings) {
    Watch();
    end();
    player.Wait(1);
    EXPECT_EQ(Charges(), 2);
    EXPECT_FALSE(Ui().isShowLoading());
    player.Wait(60);
    EXPECT_EQ(Charges(), 3);
  }
}

TEST_F(VideoButtonTest, ADamagedRecordCountsAsNone) {
  MainSystem::SaveLocal_String("VideoRewardData1", "not a record");
  main.Counts.TapjoyADPlayCount = 2;
  PlaceButton();
  EXPECT_EQ(std::pair(button->Record().playCount, Charges()), std::pair(2, 3));
}

TEST(VideoChargesTest, TimeAwayRefillsWholeChargesAndKeepsTheRest) {
  const DateTime left(2025, 3, 1);
  const struct {
    int cooltime;
    double minutes_away;
    int charges;
    double minutes_to_next;
  } cases[] = {{10, 10, 0, 0}, {10, 25, 2, 5}, {10, 4e9, 3, 10}, {10, -5, 0, 15}, {0, 25, 0, 0}};
  for (const auto& c : cases) {
    VideoRewardData record{0, 0, left, left.AddMinutes(10), left};
    const DateTime now = left.AddMinutes(c.minutes_away);
    record.CatchUp(now, {10, 3, c.cooltime});
    EXPECT_EQ(record.nowChargeCount, c.charges) << c.minutes_away;
    EXPECT_EQ((record.nextCooltime - now).TotalMinutes(), c.minutes_to_next) << c.minutes_away;
  }
}

}  // namespace
}  // namespace plumtail
