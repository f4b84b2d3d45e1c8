/*
 * Fills a card with a post's text and picture, captures it from the screen, writes it as a JPEG
 * and passes the file to the device's share sheet. ShowContents sets up the card and starts
 * CaptureAndShare, which waits across frames and ends in CloseWin whether or not the file was
 * written. CloseWin then calls the callback given at the start.
 */
#include "social/feed/ui_share_sns.h"

#include <future>
#include <system_error>

#include "base/log.h"
#include "core/data/lookups.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "engine/engine.h"
#include "engine/os/display.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "sdk/publisher/game_consts.h"
#include "sdk/publisher/native_share.h"
#include "ui/interface_manager.h"
#include "ui/views/layered_picture.h"

namespace plumtail {
namespace {

constexpr char kShareFile[] = "datas/PlumtailShareImage.jpg";
constexpr char kShareTitle[] = "Plumtail 猫咪的旅行照片";
constexpr char kShareMessage[] = "我家猫咪寄来了新照片，你也来养一只吧！";

constexpr int kJpegQuality = 75;
constexpr float kPixelsPerUnit = 1.5f;
constexpr double kShareDelay = 0.2;

// Captures the screen now, and encodes and writes it beside the frames that the share waits for
// anyway: the encoding takes longer than a frame. Answers the error, or nothing.
std::future<std::string> SaveScreen(const Path& file) {
  return std::async(std::launch::async,
                    [screen = Display::Get().Capture(kCanvas, kPixelsPerUnit), file] {
                      try {
                        WriteFile(file, screen.EncodeJpeg(kJpegQuality));
                        return std::string();
                      } catch (const std::system_error& error) {
                        // The error travels back as text, and an empty string means success.
                        return std::string(error.what());
                      }
                    });
}

}  // namespace

void Interface_Manager::OpenShareSNS(const std::string& text, const PictureLayers& layers,
                                     const std::string& kind) {
  // What LockBackKey returns is handed over as `done`, so it is called when the card closes.
  Instantiate<UI_ShareSNS>("ShareSNSPanel")->ShowContents(text, layers, kind, LockBackKey());
}

void UI_ShareSNS::ShowContents(const std::string& text, const PictureLayers& layers,
                               const std::string& kind, Callback<> done) {
  resultHendler_ = std::move(done);
  Image& titleImage = *Find<Image>("titleImage");
  titleImage.SetSprite(MainSystem::Instance().ImageTitle);
  titleImage.UseNativeSize();
  Find<Label>("contentText")->SetText(text);
  Find<LayeredPicture>("ImageLayers")->Layers = layers;
  // A kind that has no colour keeps the layout's.
  if (const std::string* color = Db().DB_SettingID.Find("picture_frame_color" + kind)) {
    Find<Box>("pictureFrame")->SetFill(ToColor(*color));
  }
  CaptureAndShare(Engine::Get().DataFolder() / kShareFile);
}

Routine UI_ShareSNS::CaptureAndShare(Path file) {
  // The card was filled during this frame, so it must be drawn once before the screen is captured.
  co_await NextFrame();
  std::future<std::string> saved = SaveScreen(file);
  co_await NextFrame();
  co_await Seconds(kShareDelay);
  // get() waits for the worker if it is still busy, so the share never receives a half-written
  // file.
  if (const std::string error = saved.get(); error.empty()) {
    TesserasNativeShare::Instance().Share(kShareTitle, kShareMessage, GameConsts::GAME_INFO_URL(),
                                          file);
  } else {
    LogWarning("the picture to share was not written: {}", error);
  }
  CloseWin();
}

void UI_ShareSNS::CloseWin() {
  // Each share ends here, a failed one too, so the cover and the callback are dealt with in one
  // place.
  Ui().ShowLoading(false);
  Destroy();
  Call(resultHendler_);
}

}  // namespace plumtail
