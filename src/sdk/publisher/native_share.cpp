#include "sdk/publisher/native_share.h"

#include "base/log.h"
#include "engine/engine.h"
#include "engine/os/display.h"
#include "sdk/publisher/host.h"
#include "sdk/publisher/tsr_core_utils.h"

namespace plumtail {
namespace {

constexpr double kShareDelay = 0.2;

}  // namespace

void TesserasNativeShare::Share(const std::string& title, const std::string& desc,
                                const std::string& url, const std::string& imagePath) {
  if (!Host::is_editor) TsrCoreUtils::SocialShare(title, desc, url, imagePath);
}

void TesserasNativeShare::ShareScreenShot(std::string title, std::string desc, std::string url) {
  ShareTexture(std::move(title), std::move(desc), std::move(url), std::nullopt);
}

Routine TesserasNativeShare::ShareTexture(std::string title, std::string desc, std::string url,
                                          std::optional<Bitmap> texture) {
  const Path file = Engine::Get().DataFolder() / "datas/screencapture.jpg";
  if (std::filesystem::create_directories(file.parent_path())) {
    LogInfo("create temp screenshot directory");
  }
  co_await NextFrame();
  if (!texture) texture = Display::Get().Capture();
  WriteFile(file, texture->EncodeJpeg());
  co_await NextFrame();
  co_await Seconds(kShareDelay);
  Share(title, desc, url, file);
}

}  // namespace plumtail
