#include "base/cipher.h"
#include "base/log.h"
#include "base/text.h"
#include "device/device_sheet.h"
#include "device/package_files.h"
#include "device/publisher_stand_ins.h"
#include "device/served_class.h"
#include "engine/engine.h"
#include "engine/os/desktop.h"
#include "engine/widgets/image.h"

namespace plumtail {
namespace {

using Arguments = const Bridge::Arguments&;

const Settings& Build() { return Engine::Get().GetSettings(); }

// A desktop has no store application, so the stores' own links lead to their web pages.
void OpenLink(const std::string& link) {
  const size_t colon = std::min(link.find(':'), link.size());
  const std::string scheme = ToLower(link.substr(0, colon));
  if (scheme == "market") {
    Desktop::Get().OpenLink(Build().store_android);
  } else if (scheme == "itms" || scheme == "itms-apps") {
    Desktop::Get().OpenLink(Build().store_ios);
  } else {
    Desktop::Get().OpenLink(scheme + link.substr(colon));
  }
}

void OpenShareSheet(const std::string& text, const Path& picture) {
  const Ref<DeviceSheet> sheet = DeviceSheet::Open("ShareSheet");
  sheet->SetText("Message", text);
  if (auto pixels = Bitmap::Decode(ReadFile(picture).value_or(""))) {
    sheet->Find<Image>("Preview")->SetSprite(std::make_shared<Sprite>("share", std::move(*pixels)));
  }
  sheet->CloseOnTap("ButtonCopy", [text] { Desktop::Get().SetClipboard(text); });
  sheet->CloseOnTap("ButtonFolder", [picture] {
    Desktop::Get().StartProgram({"xdg-open", std::filesystem::absolute(picture).parent_path()});
  });
}

std::string DeviceCrc() {
  return fmt::format("{:08x}", Crc32(Engine::Get().DataFolder().string()));
}

}  // namespace

void InstallUtilityStandIns(Bridge& bridge) {
  ServedClass(bridge, "plumtail.Player").Serve("currentActivity", [] { return "activity"; });
  ServedClass(bridge, "plumtail.Rating").Serve("Init", [] {});
  ServedClass(bridge, "com.quillon.tesseras_payment_java.Aurelle")
      .Serve("OpenHpLink", [](Arguments given) { OpenLink(given.at(0).Text()); });

  // Most of these take the activity first.
  const auto read_file = [](Arguments given) { return ReadPackageFile(given.at(1).Text()); };
  ServedClass(bridge, "com.quillon.tsrjniutils.tsrcoreutils.apk.TsrApkUtils")
      .Serve("getDataFromAPK", read_file);
  const ServedClass utils(bridge, "com.quillon.tsrjniutils.tsrcoreutils.TsrCoreUtils");
  utils.Serve("readTextFileFromAssets", read_file);
  utils.Serve("openShareDialog",
              [](Arguments given) { OpenShareSheet(given.at(1).Text(), given.at(2).Text()); });
  utils.Serve("showAlertDialog",
              [](Arguments given) { ShowDeviceAlert(given.at(1).Text(), given.at(2).Text()); });
  utils.Serve("encodeBase64", [](Arguments given) { return EncodeBase64(given.at(0).Text()); });
  utils.Serve("decodeBase64",
              [](Arguments given) { return DecodeBase64(given.at(0).Text()).value_or(""); });
  utils.Serve("getDeviceCRC", DeviceCrc);
  utils.Serve("getAppName", [] { return "Plumtail"; });
  utils.Serve("getAppVersion", [] { return Build().client_version; });
  utils.Serve("isDebugVersion", [] { return !Build().is_release; });
  utils.Serve("isAppOnDevice",
              [](Arguments given) { return given.at(1).Text() == Build().package_id; });
}

}  // namespace plumtail
