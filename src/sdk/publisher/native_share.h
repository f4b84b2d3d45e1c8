#pragma once

#include <optional>
#include <string>

#include "engine/assets/bitmap.h"
#include "sdk/publisher/singleton.h"

namespace plumtail {

// Hands a text and a picture to the phone's share sheet, which reports no outcome.
class TesserasNativeShare final : public SingletonMono<TesserasNativeShare> {
 public:
  void Share(const std::string& title, const std::string& desc, const std::string& url,
             const std::string& imagePath);

  void ShareScreenShot(std::string title, std::string desc, std::string url);
  // Without a texture it shares a screenshot. Every share uses the same file.
  Routine ShareTexture(std::string title, std::string desc, std::string url,
                       std::optional<Bitmap> texture);
};

}  // namespace plumtail
