#include <cmath>
#include <memory>

#include "base/log.h"
#include "device/device_sheet.h"
#include "device/publisher_stand_ins.h"
#include "device/served_class.h"
#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"

namespace plumtail {
namespace {

constexpr int kGravityTop = 48;
constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 2;
constexpr double kBannerLookSeconds = 0.2;
constexpr float kBannerFadeSeconds = 0.15f;
// Less than the width of any button.
constexpr float kBannerProbeStep = 48;
constexpr char kBannerWords[] = "ad_banner";

void Answer(const char* message) { Stage::Get().Post("TsrADVireoMgr", message, ""); }

// Closes by itself once it has played, which is what earns the reward. Leaving early is a failure.
class PlaceholderVideo final : public DeviceSheet {
 public:
  Routine Play(float seconds) {
    on_dismiss = [] { Answer("onShowFailedCallback"); };
    Answer("onShowSuccessCallback");
    for (float played = 0; played < seconds; played += Clock::Get().FrameSeconds()) {
      Find<ProgressBar>("Progress")->SetValue(played / seconds);
      SetText("SecondsLeft", fmt::to_string(static_cast<int>(std::ceil(seconds - played))));
      co_await NextFrame();
    }
    Answer("onADCompleteCallback");
    Answer("onADCloseCallback");
    Destroy();
  }
};

// Takes no taps, and shows only while no button lies beneath it.
class BannerStrip final : public Component {
 public:
  void MoveToEdge(bool top) {
    Placement& place = Owner().place;
    place.anchor_min.y = place.anchor_max.y = place.pivot.y = top ? 1 : 0;
  }

 private:
  void OnEnable() override { KeepOffButtons(); }

  Routine KeepOffButtons() {
    Owner().opacity = 0;
    for (;;) {
      co_await RealSeconds(kBannerLookSeconds);
      FadeTo(Owner(), CoversButton() ? 0 : 1, {.seconds = kBannerFadeSeconds});
    }
  }

  bool CoversButton() const {
    const Rect strip = Owner().WorldBounds();
    const int probes = static_cast<int>(strip.Size().x / kBannerProbeStep);
    for (int i = 0; i < probes; ++i) {
      for (const float y : {0.1f, 0.9f}) {
        if (IsButtonAt(strip.At({(i + 0.5f) / probes, y}))) return true;
      }
    }
    return false;
  }

  // A backdrop that takes taps anywhere does not count.
  static bool IsButtonAt(Vec2 point) {
    const Ref<Node> hit = Stage::Get().HitTest(point);
    const Ref<Button> button = hit ? hit->GetAbove<Button>() : nullptr;
    return button && button->Owner().WorldBounds().Size().y < kCanvasSize.y / 2;
  }
};

// Shows nothing until it has been started.
struct PretendNetwork {
  void Play(float seconds) {
    if (!is_started) return Answer("onShowFailedCallback");
    if (video && !video->Owner().IsDestroyed()) return;
    video = Instantiate("PlaceholderVideo")->Add<PlaceholderVideo>();
    video->Play(seconds);
  }

  void ShowBanner() {
    // A screen that ends with the game may still ask for it.
    if (!is_started || (!banner && Stage::Get().IsTearingDown())) return;
    // It outlives the scenes, so a change of language would leave it in the old one.
    const std::string words = Layouts::Get().find_text(kBannerWords);
    if (banner && words != banner_words) banner->Owner().Destroy();
    if (!banner || banner->Owner().IsDestroyed()) {
      banner = Instantiate("AdBanner")->Add<BannerStrip>();
      banner->Owner().KeepAcrossScenes();
      banner_words = words;
      Answer("onBannerLoadedCallback");
    }
    banner->MoveToEdge(is_at_top);
    banner->SetActive(true);
    Answer("onBannerShowCallback");
  }

  void HideBanner() {
    if (!banner || !banner->IsActive()) return;
    banner->SetActive(false);
    Answer("onBannerCloseCallback");
  }

  bool is_started = false;
  bool is_at_top = false;
  Ref<BannerStrip> banner;
  // What it says, in the language in which it was made.
  std::string banner_words;
  Ref<PlaceholderVideo> video;
};

}  // namespace

void InstallAdStandIn(Bridge& bridge) {
  const auto ads = std::make_shared<PretendNetwork>();
  const auto served =
      ServedClass::InstanceOf(bridge, "com.quillon.tesseras_adsdk.tsradsdkvireobridge.VireoBridge");
  served.Serve("initialize", [ads] { ads->is_started = true; });
  for (const char* method : {"enableDebugOutput", "showTestPanel"}) {
    served.Serve(method, [] { LogInfo("The stand-in ads have no debugging tools"); });
  }
  served.Serve("showVideoAd", [ads] { ads->Play(kVideoSeconds); });
  for (const char* method : {"showInterstitialAd", "showInterstitialAdWithTimeInterval"}) {
    served.Serve(method, [ads] { ads->Play(kInterstitialSeconds); });
  }
  served.Serve("setBannerLayoutGravity", [ads](const Bridge::Arguments& given) {
    ads->is_at_top = given.at(0).Number() == kGravityTop;
  });
  served.Serve("showBannerAd", [ads] { ads->ShowBanner(); });
  served.Serve("hideBannerAd", [ads] { ads->HideBanner(); });
}

}  // namespace plumtail
