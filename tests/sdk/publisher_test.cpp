/*
 * Covers the publisher layer around the game: start counting, saving on leaving, configuration,
 * purchase reports, pausing, sharing and the event bus. Most tests start the publisher, drive the
 * game through the player helper and then read the log, the recorded platform calls or the scene.
 * The log and the recorded calls grow throughout a test, so checks compare counts or look at the
 * newest entry. The event bus tests need no running game and act on the shared bus directly.
 */
#include "engine/audio/audio.h"
#include "engine/os/desktop.h"
#include "sdk/money/game_ad_manager.h"
#include "sdk/money/game_iap_manager.h"
#include "sdk/publisher/app_state.h"
#include "sdk/publisher/framework_utils.h"
#include "sdk/publisher/game_consts.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/native_share.h"
#include "sdk/publisher/preferences/xpref_store.h"
#include "sdk/publisher/tesseras_system.h"
#include "sdk/publisher/trackers/tracker_config.h"
#include "sdk/publisher/trackers/tracker_mgr.h"
#include "sdk/publisher/tsr_core_utils.h"
#include "sdk/sdk_test.h"
#include "sdk/vanto_rec.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum TGlobalEvents;
using enum TEventLayer::LayerEnum;

using PublisherTest = SdkTest;

TEST_F(PublisherTest, TheCountOfStartsDecidesWhatIsShown) {
  // The count goes up by one and is held at 100, so the largest int neither overflows nor stays.
  // The panel is expected at counts 3, 8 and 100, the rating at 6 and 7, and never both together.
  const struct {
    int stored, counted;
    bool panel, rating;
  } cases[] = {{1, 2, false, false}, {2, 3, true, false}, {5, 6, false, true},
               {6, 7, false, true},  {7, 8, true, false}, {INT32_MAX, 100, true, false}};
  for (const auto& c : cases) {
    // The log is not cleared between cases, so each compares with the number before its own start.
    // The difference must be 1 or 0 to equal the flag.
    const int ratings = TimesLogged("Show RateApp");
    XPrefStore::SetInt("APPSTART_TIMES", c.stored);
    StartPublisher();
    player.Wait(2.5);
    EXPECT_EQ(XPrefStore::GetInt("APPSTART_TIMES"), c.counted);
    EXPECT_EQ(player.Sees("WebViewPanel"), c.panel) << c.stored;
    EXPECT_EQ(TimesLogged("Show RateApp") - ratings, c.rating) << c.stored;
    VantoRec::Instance()->Destroy();
    // Outlasts the panel's countdown of about four seconds, so the next case does not find this
    // one's panel.
    player.Wait(7);
  }
  Reachability::assumed = false;
  XPrefStore::SetInt("APPSTART_TIMES", 4);
  StartPublisher();
  player.Wait(3);
  // A start without a network is not counted at all.
  EXPECT_EQ(XPrefStore::GetInt("APPSTART_TIMES"), 4);
}

// As the benchmarks play one game after another in one process.
TEST(XPrefStoreTest, AGameOnAnotherDataFolderReadsItsOwnPreferences) {
  {
    const Player first;
    XPrefStore::SetInt("APPSTART_TIMES", 2);
    // Saving puts the value into the first game's folder. The block then ends that game, and the
    // second must find neither the file nor anything left in the static store.
    XPrefStore::Save();
  }
  const Player second;
  EXPECT_EQ(XPrefStore::GetInt("APPSTART_TIMES"), 0);
  EXPECT_FALSE(XPrefStore::HasKey("APPSTART_TIMES"));
}

TEST_F(PublisherTest, LeavingSavesAndEveryReturnIsAnnounced) {
  StartPublisher();
  XPrefStore::SetString("tea", "rooibos");
  for (int i = 0; i < 3; ++i) player.Skip(0.1);
  // Nothing here calls Save, so the text is on disk only because leaving wrote it.
  EXPECT_THAT(ReadFile(XPrefStore::GetSavePath()).value_or(""), HasSubstr("rooibos"));
  // One connect for the start and one for each of the three returns.
  EXPECT_EQ(TimesLogged("Attribution: connect"), 4);
  EXPECT_EQ(TimesLogged("OnGameRefocused"), 1);
  // Focus that was never lost is no return, so the count stays at 4.
  Stage::Get().SendFocus(true);
  EXPECT_EQ(TimesLogged("Attribution: connect"), 4);
}

TEST_F(PublisherTest, AMalformedConfigurationStopsNothingAndIsNotQuoted) {
  // The value lacks quotes, which makes the JSON unreadable. Its text is the marker that must not
  // turn up in the log at the end.
  Spy(kUtilities, "readTextFileFromAssets", R"({"AnalyticsAppID": SECRET})");
  ExpectLoggedError("JTDConfig read config error");
  // Names a settings file as the package. It is no zip archive, so indexing fails while the start
  // must go on.
  Host::package_file = Settings::DefaultFile();
  ExpectLoggedError("The application package cannot be indexed");
  StartPublisher();
  EXPECT_TRUE(GameIAPManager::IsInitialized());
  EXPECT_EQ(TesserasTrackerMgr::Instance().GetChannelID(), "");

  ExpectLoggedError("JTenjinConfig read config error");
  // The second kind of damage: the JSON is well formed, but a list stands where a text belongs, so
  // the field stays empty.
  EXPECT_EQ(JTenjinConfig::Load(R"({"AnalyticsApiKey":["SECRET"]})").AnalyticsApiKey, "");
  EXPECT_FALSE(WasLogged("SECRET"));
}

TEST_F(PublisherTest, APaidOrderIsReportedOnceInItsPriceBucket) {
  StartPublisher();
  // Refers to the live list of recorded calls, so later events appear in it without another Spy,
  // which would replace this one.
  const auto& events = Spy("plumtail.Analytics", "customEvent");
  AddonBroadcast& trackers = TesserasTrackerMgr::Instance().GetPlugin();
  const auto buy = [&](float price) {
    const PurchaseReport report{"7", "hat", price, "$", "card"};
    trackers.OnRecordPurchaseRequest(report);
    // The store can repeat its message, so success is sent twice and only the first may be
    // reported.
    trackers.OnRecordPurchaseSuccess(report);
    trackers.OnRecordPurchaseSuccess(report);
  };
  // A bucket includes its lower bound and not its upper one: 9.99 falls in 0~10 and 10 in 10~30.
  // From 1000 on there is one open bucket.
  for (const auto& [price, bucket] : {std::pair{9.99f, "\"0~10\""},
                                      {10.f, "\"10~30\""},
                                      {999.99f, "\"500~1000\""},
                                      {1000.f, "\"1000以上\""}}) {
    buy(price);
    EXPECT_THAT(events.back().at(2).Text(), HasSubstr(bucket));
  }
  trackers.SetChargeRecordEnabled(false);
  buy(1);
  // One event for each of the four prices and none for the purchase made with recording off. All
  // have the order number 7, so a number reported before must not block a later request.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(PublisherTest, APauseStopsTimeAndTheListedSounds) {
  const Ref<Node> sounds = Build("<node component='SoundPauseComponents' channels='1 99'/>");
  // A speed other than 1 shows that resuming brings back the speed from before the pause and not
  // simply normal speed.
  Clock::Get().SetTimeScale(2);
  TesserasSystem::SetGamePauseActive(true);
  EXPECT_TRUE(Audio::Get().At(1).held && !Audio::Get().At(0).held);
  EXPECT_EQ(Clock::Get().TimeScale(), 0);
  TesserasSystem::SetGamePauseActive(false);
  EXPECT_FALSE(Audio::Get().At(1).held);
  EXPECT_EQ(Clock::Get().TimeScale(), 2);

  sounds->Destroy();
  // The step lets the removal take effect. After it, a pause must no longer hold the channel that
  // the removed node listed.
  player.Step();
  TesserasSystem::SetGamePauseActive(true);
  EXPECT_FALSE(Audio::Get().At(1).held);
}

TEST_F(PublisherTest, ASingletonIsFoundOrMadeAndComesBack) {
  const Ref<Component> first = TsrAppState::Instance();
  EXPECT_EQ(first->Owner().name, "[Singleton]TsrAppState");
  // With the first one destroyed, the lookup has to find this existing component instead of making
  // another.
  const Ref<Component> copy = CreateNode("Copy")->Add<TsrAppState>();
  first->Destroy();
  player.Step();
  EXPECT_EQ(Ref<Component>(TsrAppState::Instance()), copy);
}

TEST_F(PublisherTest, TheUserIdLastsAndJsonHelpersForgiveWhatTheyShould) {
  using namespace FrameworkUtils;
  using Cups = std::map<std::string, int>;
  const std::string id = GetRandomUserId();
  EXPECT_THAT(id, testing::MatchesRegex("android[0-9a-f]{32}"));
  EXPECT_EQ(GetRandomUserId(), id);

  const Cups cups{{"tea", 2}};
  EXPECT_EQ(JsonDeserialize<Cups>("\uFEFF{\"tea\":\"2\"}\uFEFF"), cups);
  EXPECT_EQ(JsonDeserializeWithBase64<Cups>(JsonSerializeWithBase64(cups)), cups);
  // Text that is not Base64 gives an empty value, whereas the plain reader below throws on JSON of
  // the wrong shape.
  EXPECT_EQ(JsonDeserializeWithBase64<Cups>("?"), Cups());
  EXPECT_THROW(JsonDeserialize<Cups>("[2]"), FormatError);
  // 4294967296 is 2 to the power of 32. Cut to 32 bits it would silently become 0, so it has to be
  // refused.
  EXPECT_THROW(JsonDeserialize<Cups>(R"({"tea":4294967296})"), FormatError);
}

TEST_F(PublisherTest, UtilitiesFallBackOrPassTheErrorOn) {
  EXPECT_EQ(TsrCoreUtils::GetAppVersion(), Engine::Get().GetSettings().client_version);
  // A path that climbs out of the assets reads as empty text. A missing file in the package throws
  // instead, so callers of the two need different handling.
  EXPECT_EQ(TsrCoreUtils::ReadTextFileFromAssets("../settings.json"), "");
  EXPECT_THROW(TsrCoreUtils::GetDataFromAPK("none"), BridgeError);
  Break(kUtilities, "getDeviceCRC");
  EXPECT_EQ(TsrCoreUtils::GetDeviceCRC(), "unknown");
  EXPECT_EQ(TsrCoreUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(TsrCoreUtils::GetMD5Hash("猫"), "b655de688e0a05b8f364a89b4ab0bddc");
}

TEST(EncrypterTest, Base64CarriesATextInItsEncoding) {
  using namespace TsrCoreUtils::Encrypter;
  using enum TextEncoding;
  // The cat lies outside the 16-bit range. It takes four bytes in each encoding, while the "a"
  // takes one in UTF-8 and two in UTF-16: 5 bytes against 6, hence padding only in the first.
  for (const auto& [encoding, coded] : {std::pair(Utf8, "YfCfkIg="),
                                        {Utf16LittleEndian, "YQA92Ajc"},
                                        {Utf16BigEndian, "AGHYPdwI"}}) {
    EXPECT_EQ(Base64Encode(encoding, "a🐈"), coded);
    EXPECT_EQ(Base64Decode(encoding, coded), "a🐈");
    // Bytes that break off inside a character cannot become text, so the input comes back
    // unchanged. Input that is not Base64 throws, as below.
    EXPECT_EQ(Base64Decode(encoding, "2Ng="), "2Ng=") << "Half a character";
  }
  EXPECT_THROW(Base64Decode("?"), FormatError);
}

TEST_F(PublisherTest, AScreenshotReachesTheShareSheet) {
  for (const auto& [title, text] : {std::pair{"", "Look url"}, {"Cats", "【Cats】\nLook url"}}) {
    TesserasNativeShare::Instance().ShareScreenShot(title, "Look", "url");
    player.Tap("ShareSheet/ButtonCopy");
    EXPECT_EQ(Desktop::Get().Clipboard(), text);
  }
  const auto file = ReadFile(Engine::Get().DataFolder() / "datas/screencapture.jpg");
  // A missing or unreadable picture becomes an empty bitmap, so the check fails on the width and
  // does not crash.
  EXPECT_EQ(Bitmap::Decode(file.value_or("")).value_or(Bitmap()).width, 640);
}

TEST_F(PublisherTest, EveryStandInFitsItsTextsInEveryLanguage) {
  StartPublisher();
  Build("<page><image sprite='map/house_closed' width='560' height='520'/></page>");
  for (const std::string language : {"English", "Korean", "Japanese", "Chinese"}) {
    UseLanguage(language);
    const auto look = [&](const char* node, const char* close = nullptr) {
      player.Until(node);
      // Also gets past the first moment, in which the web panel ignores its close button.
      player.Wait(1.5);
      Shot("sdk-" + language + "-" + node);
      close ? player.Tap(close) : player.Back();
      player.Wait(0.1);
      player.Absent(node);
    };
    GameIAPManager::BuyItem(E_ITEMIAPType::item6, {}, {});
    look("PaymentSheet");
    GameAdManager::Instance().ShowVideo({}, {});
    look("PlaceholderVideo");
    TesserasNativeShare::Instance().ShareScreenShot("Plumtail", Text("102"),
                                                    GameConsts::GAME_INFO_URL());
    look("ShareSheet");
    Desktop::Get().language = language;
    VantoRec::ShowVantoAd();
    // This panel does not answer the back key, so its button is named.
    look("WebViewPanel", "CloseButton");
    GameAdManager::Instance().ShowBanner();
    TsrCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    look("DeviceAlert");
    // The banner has no closing step of its own and would otherwise stand in the next language's
    // pictures.
    FindInScene("AdBanner")->Destroy();
  }
}

// Notes each key it hears and then runs its hook, which lets a test change the bus in the middle
// of a send. Every Event call makes a new handler, and the bus must treat those of one listener as
// equal to detect duplicates and to unsubscribe.
struct Listener {
  void Hear(int key, const EventParameters&) {
    keys.push_back(key);
    Call(then);
  }
  OnEvent Event() { return OnEvent::Of<&Listener::Hear>(*this); }

  std::vector<int> keys;
  Callback<> then;
};

TEST(EventBusTest, EachKeyAndLayerHasItsOwnListeners) {
  // A layer has room for keys below 65536. This one would run into the next layer's range, so the
  // bus refuses it.
  enum class Far { TooFar = 65536 };
  GameEventMgr& bus = GameEventMgr::Instance();
  Listener listener;
  EXPECT_TRUE(bus.Subscribe(PAUSE_GAME, listener.Event(), AUDIO_EVT));
  EXPECT_FALSE(bus.Subscribe(PAUSE_GAME, listener.Event(), AUDIO_EVT));
  EXPECT_TRUE(WasLogged("Already Register Same Event:PAUSE_GAME"));
  EXPECT_TRUE(bus.Subscribe(PAUSE_GAME, listener.Event(), KERNEL_EVT));
  EXPECT_FALSE(bus.Subscribe(Far::TooFar, listener.Event(), KERNEL_EVT));

  EXPECT_TRUE(bus.Send(PAUSE_GAME, AUDIO_EVT));
  EXPECT_FALSE(bus.Send(LIVE_GAME, AUDIO_EVT));
  bus.CleanUp(AUDIO_EVT);
  EXPECT_FALSE(bus.Send(PAUSE_GAME, AUDIO_EVT));
  EXPECT_TRUE(bus.Send(PAUSE_GAME, KERNEL_EVT));
  // The key heard is the layer times 65536 plus the event: 2 * 65536 + 1000 for the audio layer
  // and 1000 alone for the kernel layer, which is 0. Cleaning the audio layer left the kernel
  // listener in place.
  EXPECT_THAT(listener.keys, ElementsAre(2 * 65536 + 1000, 1000));
}

TEST(EventBusTest, ASendFollowsWhatItsCallbacksRemoveAndAdd) {
  GameEventMgr& bus = GameEventMgr::Instance();
  Listener first, removed, kept, added, cleaned;
  for (Listener* each : {&first, &removed, &kept}) bus.Subscribe(LIVE_GAME, each->Event(), UI_EVT);
  // Runs during the send. It takes away itself and a listener whose turn has not come, then adds
  // two at the end of the list.
  first.then = [&] {
    for (Listener* each : {&first, &removed}) bus.Unsubscribe(LIVE_GAME, each->Event(), UI_EVT);
    for (Listener* each : {&added, &cleaned}) bus.Subscribe(LIVE_GAME, each->Event(), UI_EVT);
  };
  added.then = [&] { bus.CleanUpAll(); };
  bus.Send(LIVE_GAME, UI_EVT);
  // The removed one is skipped, the kept one is heard, and the added one is reached in the same
  // send. Its hook then empties the bus, so the last one hears nothing.
  EXPECT_THAT((std::vector{first.keys.size(), removed.keys.size(), kept.keys.size(),
                           added.keys.size(), cleaned.keys.size()}),
              ElementsAre(1, 0, 1, 1, 0));
}

}  // namespace
}  // namespace plumtail
