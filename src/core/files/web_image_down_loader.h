#pragma once

#include <optional>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/scene/component.h"

namespace plumtail {

// Fetches images, and can keep them in files. A local address is "file://" and a path.
class WebImageDownLoader final : public Component {
 public:
  // Gets none on any failure.
  using delegate_RecProc = Callback<std::optional<Bitmap>>;

  void Load_WebImage(std::string address, delegate_RecProc done);
  // Reads the local file, and only fetches and saves the image when that fails.
  Routine Load_ImageFile(std::string local_address, std::string server_address,
                         delegate_RecProc done);
  // Fetches the image, and saves its bytes as they came.
  void Load_SaveImageFile(std::string local_address, std::string server_address,
                          delegate_RecProc done);
};

}  // namespace plumtail
