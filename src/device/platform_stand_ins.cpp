#include "device/platform_stand_ins.h"

#include <map>
#include <memory>

#include "device/device_sheet.h"
#include "device/served_class.h"
#include "engine/os/desktop.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"

namespace plumtail {
namespace {

constexpr char kGranted[] = "OnPermissionGranted";
constexpr char kDenied[] = "OnPermissionDenied";
constexpr char kDeniedForGood[] = "OnPermissionDeniedForGood";

// The last answer, by permission.
using Answers = std::shared_ptr<std::map<std::string, std::string>>;

void OpenPage(const std::string& address, const std::string& title, const std::string& listener) {
  constexpr char kLayout[] = "InAppBrowser";
  if (const Ref<Node> earlier = FindInScene(kLayout)) earlier->Destroy();
  const Ref<DeviceSheet> browser = DeviceSheet::Open(kLayout);
  browser->SetText("Title", title);
  browser->SetText("Address", address);
  OnTap(*browser, "ButtonOpenLink", [address] { Desktop::Get().OpenLink(address); });
  browser->on_dismiss = [listener] { Stage::Get().Post(listener, "OnCloseBrowser", ""); };
}

void AskPermission(const Answers& answers, const std::string& permission,
                   const std::string& listener) {
  const auto answering = [&](std::string answer) -> Callback<> {
    return [=] {
      (*answers)[permission] = answer;
      Stage::Get().Post(listener, answer, permission);
    };
  };
  const std::string last = (*answers)[permission];
  if (last == kGranted || last == kDeniedForGood) return answering(last)();
  const Ref<DeviceSheet> prompt = DeviceSheet::Open("PermissionPrompt");
  prompt->CloseOnTap("ButtonAllow", answering(kGranted));
  prompt->CloseOnTap("ButtonNever", answering(kDeniedForGood));
  prompt->on_dismiss = answering(kDenied);
}

}  // namespace

void InstallPlatformStandIns(Bridge& bridge) {
  const ServedClass games(bridge, "GameService");
  games.Serve("IsSignedIn", [] { return false; });
  games.Serve("CurrentPlayer", [] { return ""; });

  const ServedClass browser(bridge, "InAppBrowser");
  browser.Serve("OpenURL", [](const Bridge::Arguments& arguments) {
    OpenPage(arguments.at(0).Text(), arguments.at(1).Text(), arguments.at(2).Text());
  });
  // It fetches nothing, so it has nothing to forget.
  browser.Serve("ClearCache", [] {});

  const auto answers = std::make_shared<Answers::element_type>();
  const ServedClass permissions(bridge, "Permissions");
  permissions.Serve("IsGranted", [answers](const Bridge::Arguments& arguments) {
    return (*answers)[arguments.at(0).Text()] == kGranted;
  });
  permissions.Serve("Request", [answers](const Bridge::Arguments& arguments) {
    AskPermission(answers, arguments.at(0).Text(), arguments.at(1).Text());
  });
}

}  // namespace plumtail
