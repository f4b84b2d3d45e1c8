/*
 * Delivers images from a local file or from the network. Load_ImageFile tries the disk and falls
 * back to Load_SaveImageFile, which fills that same file for the next time. Both downloads turn
 * their reply into an image through ImageOf.
 */
#include "core/files/web_image_down_loader.h"

#include "base/log.h"
#include "core/files/file_manager.h"
#include "engine/os/download.h"

namespace plumtail {
namespace {

Path FileAt(std::string_view address) {
  constexpr std::string_view kScheme = "file://";
  return address.substr(address.starts_with(kScheme) ? kScheme.size() : 0);
}

std::optional<Bitmap> ImageOf(const HttpResult& result) {
  if (result.Succeeded()) return Bitmap::Decode(result.body);
  LogWarning("{}", result.error);
  return std::nullopt;
}

}  // namespace

void WebImageDownLoader::Load_WebImage(std::string address, delegate_RecProc done) {
  Download(*this, std::move(address),
           [done](const HttpResult& result) { Call(done, ImageOf(result)); });
}

Routine WebImageDownLoader::Load_ImageFile(std::string local_address, std::string server_address,
                                           delegate_RecProc done) {
  co_await NextFrame();
  // A file that exists but does not decode also takes the download branch, and a good download
  // then overwrites it.
  if (std::optional<Bitmap> image = ReadImageFile(FileAt(local_address))) {
    Call(done, std::move(image));
  } else {
    Load_SaveImageFile(local_address, server_address, done);
  }
}

void WebImageDownLoader::Load_SaveImageFile(std::string local_address, std::string server_address,
                                            delegate_RecProc done) {
  Download(*this, std::move(server_address), [local_address, done](const HttpResult& result) {
    std::optional<Bitmap> image = ImageOf(result);
    // Decoding comes before writing, so a reply that is no image never reaches the file. A failed
    // write drops even a good image.
    if (image && !TryWriteFile(FileAt(local_address), result.body)) image.reset();
    Call(done, std::move(image));
  });
}

}  // namespace plumtail
