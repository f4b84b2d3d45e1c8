#include "sdk/publisher/promotion/simple_webview.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/motion/animator.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "sdk/publisher/cover.h"
#include "sdk/publisher/framework_utils.h"
#include "sdk/publisher/tsr_core_utils.h"

namespace plumtail {
namespace {

constexpr int CurrentVersionCode = 2;
constexpr double invertTime = 0.5;
constexpr double kSecondsBeforeClickable = 0.2;
constexpr int kCountdownSeconds = 5;
constexpr std::string_view kLinkSchemes[] = {"http://",      "https://", "market://",
                                             "itms-apps://", "itms://",  "weixin://"};

struct VantoGameAdConf {
  bool IsShowable = true;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"IsShowable", &VantoGameAdConf::IsShowable}};
  }
};

// The panel opens before the game has its texts, so it goes by the device's language.
struct Captions {
  const char* title;
  const char* close;
};

Captions CaptionsFor(std::string_view language) {
  if (language == "Chinese" || language == "ChineseSimplified") return {"游戏推荐", "关闭"};
  if (language == "ChineseTraditional") return {"遊戲推荐", "關閉"};
  if (language == "Japanese") return {"おすすめ人気ゲーム", "閉じる"};
  return {"Recommended\nGames", "Close"};
}

}  // namespace

void GViewButton::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnPointerClick(); });
}

void GViewButton::SetWebData(SpritePtr tex, std::string clickUrl) {
  const auto width = static_cast<int64_t>(tex->Size().x);
  const auto height = static_cast<int64_t>(tex->Size().y);
  const Ref<Image> webTexture = Find<Image>("webTexture");
  Node& picture = webTexture->Owner();
  webTexture->SetSprite(std::move(tex));
  picture.SetSize(Vec2(BaseWidth, width == 0 ? 0 : height * BaseWidth / width));
  Owner().SetSize(picture.Size() * picture.scale);
  pUrl = std::move(clickUrl);
}

void GViewButton::HttpFetch(const WebAdInfo::AdItem& item) {
  const auto show = [this, link = item.Link](SpritePtr picture) {
    SetActive(true);
    SetWebData(std::move(picture), link);
  };
  VantoAdAdc::HTTPFetchTexture(*this, item.Image, show, {});
}

void GViewButton::OnPointerClick() {
  const double now = Clock::Get().GameSeconds();
  if (now - lastTime < invertTime) return;
  lastTime = now;
  if (pUrl.empty() || !IsClickable) {
    return Log(LogLevel::Info,
               Format("Open http Url OnPointerClick, args:pUrl->{0}, IsClickable->{1}", pUrl,
                      IsClickable));
  }
  const auto begins_link = [link = ToLower(pUrl)](auto scheme) { return link.starts_with(scheme); };
  if (std::ranges::any_of(kLinkSchemes, begins_link)) SimpleWebview::openHPLink(pUrl);
}

void SimpleWebview::openHPLink(const std::string& url) {
  if (Host::is_editor) {
    Desktop::Get().OpenLink(url);
    return;
  }
  try {
    Bridge::Get().Call("com.quillon.tesseras_payment_java.Aurelle", "OpenHpLink", {url});
  } catch (const std::exception& error) {
    LogInfo("[SimpleWebview] openHPLink: call method error.");
    LogError("{}", error.what());
  }
}

void SimpleWebview::ShowWebviewInformation(std::string_view packageName,
                                           std::string_view channelName, HostPlatform platform,
                                           Callback<> onClose) {
  ShowWebviewInformation(fmt::format("{}/ads/?p={}&b={}&f=json&v={}&c={}", VantoAdAdc::Endpoint(),
                                     platform == HostPlatform::IPhone ? "ios" : "android",
                                     packageName, CurrentVersionCode, channelName),
                         std::move(onClose));
}

void SimpleWebview::ShowWebviewInformation(const std::string& url, Callback<> onClose) {
  const auto config = FrameworkUtils::TryJsonDeserialize<VantoGameAdConf>(
      TsrCoreUtils::ReadTextFileFromAssets("vanto_game_ad.json"));
  if (config && !config->IsShowable) return Call(onClose);

  const Ref<Node> holder = CreateNode("TsrWebviewInformation");
  holder->KeepAcrossScenes();
  const char* layout = IsLandscape() ? "WebviewPanel_landscape" : "WebviewPanel_portrait";
  const auto panel = InstantiateCover(layout, *holder)->Require<SimpleWebview>();
  panel->SetOnCloseListener(std::move(onClose));
  panel->ShowWebview(url);
}

void SimpleWebview::ShowTestWebview() {
  ShowWebviewInformation("test", "test", HostPlatform::Android, {});
}

std::string SimpleWebview::GetRuntimePlatform() {
  return Host::platform == HostPlatform::Android ? "android" : "ios";
}

void SimpleWebview::OnCreate() {
  WebviewCanvas = Find("WebviewCanvas");
  ItemContents = Find<ScrollView>("ItemContents")->Content();
  OnTap(*this, "CloseButton", [this] { OnCloseButton_Clicked(); });
  const Captions captions = CaptionsFor(Desktop::Get().language);
  Find<Label>("TitleText")->SetText(captions.title);
  Find<Label>("CloseButtonText")->SetText(captions.close);
  // Not merely clear: it would swallow the player's taps while the list is on its way.
  WebviewCanvas->SetActive(false);
}

void SimpleWebview::ShowWebview(const std::string& url) {
  viewButtons.clear();
  ItemContents->DestroyChildren();
  if (!Host::IsOnline()) return GiveUp("Application NetworkReachability.NotReachable", url);

  const auto fail = [this, url](const std::string&) { GiveUp("Url is not reachable", url); };
  const auto show = [this, url, fail](const std::string& answer) {
    if (!AddTiles(answer)) return fail(answer);
    Url = url;
    Show();
  };
  VantoAdAdc::HTTPReqJson(*this, url, show, fail);
}

bool SimpleWebview::AddTiles(const std::string& answer) {
  try {
    for (const WebAdInfo::AdItem& item : VantoAdMsgParser::ParseJson(answer).Items) {
      const auto tile = Instantiate<GViewButton>("ItemSample", *ItemContents);
      tile->Owner().name = "[WebBtn]" + item.Link;
      tile->SetActive(false);
      tile->HttpFetch(item);
      viewButtons.push_back(tile);
    }
  } catch (const FormatError& error) {
    LogWarning("{}", error.what());
    return false;
  }
  return !viewButtons.empty();
}

Routine SimpleWebview::Show() {
  isClickable = false;
  WebviewCanvas->opacity = 0;
  WebviewCanvas->SetActive(true);
  WebviewCanvas->Require<Animator>()->SetFlag("createDialog", true);
  Find<Label>("ContentText")->SetText("");
  co_await Seconds(kSecondsBeforeClickable);

  isClickable = true;
  for (const Ref<GViewButton>& tile : viewButtons) tile->IsClickable = true;
  for (int left = kCountdownSeconds; left >= 0; --left) {
    Find<Label>("CountDownText")->SetText(std::to_string(left));
    co_await Seconds(1);
  }
  OnCloseButton_Clicked();
}

void SimpleWebview::GiveUp(std::string_view reason, const std::string& url) {
  LogError("{} {} skip loading", reason, url);
  isClickable = true;
  OnCloseButton_Clicked();
}

void SimpleWebview::OnCloseButton_Clicked() {
  if (!isClickable || std::exchange(isClicked, true)) return;
  Call(onCloseEvent);
  isClickable = false;
  Destroy();
}

}  // namespace plumtail
