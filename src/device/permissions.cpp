#include "device/permissions.h"

#include <map>
#include <memory>
#include <string>

#include "engine/layout/layouts.h"
#include "engine/os/bridge.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"

namespace plumtail {
namespace {

constexpr char kGranted[] = "OnPermissionGranted";
constexpr char kDenied[] = "OnPermissionDenied";
constexpr char kDeniedForGood[] = "OnPermissionDeniedForGood";

// The last answer, by permission.
using Answers = std::shared_ptr<std::map<std::string, std::string>>;

void Request(const Answers& answers, const std::string& permission, const std::string& listener) {
  if (const std::string& last = (*answers)[permission]; last == kGranted || last == kDeniedForGood) {
    return Stage::Get().Post(listener, last, permission);
  }
  const Ref<Node> prompt = Instantiate("PermissionPrompt");
  const auto offer = [&](std::string_view button, std::string answer) {
    prompt->Find<Button>(button)->OnTap([=] {
      (*answers)[permission] = answer;
      Stage::Get().Post(listener, answer, permission);
      prompt->Destroy();
    });
  };
  offer("ButtonAllow", kGranted);
  offer("ButtonDeny", kDenied);
  offer("ButtonNever", kDeniedForGood);
}

}  // namespace

void InstallPermissions() {
  const auto answers = std::make_shared<Answers::element_type>();
  Bridge& bridge = Bridge::Get();
  bridge.Serve("Permissions", "IsGranted", [answers](const Bridge::Arguments& arguments) {
    return (*answers)[arguments.at(0).Text()] == kGranted;
  });
  bridge.Serve("Permissions", "Request", [answers](const Bridge::Arguments& arguments) {
    Request(answers, arguments.at(0).Text(), arguments.at(1).Text());
    return BridgeValue();
  });
}

}  // namespace plumtail
