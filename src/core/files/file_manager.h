#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumtail {

// Text files and JPEG images in the data folder.
class FileManager final : public Component {
 public:
  // Gets none on any failure.
  using delegate_RecProc = Callback<std::optional<Bitmap>>;

  // A missing file is created, empty.
  static std::string Load_DataFile(std::string_view name);
  static void Save_DataFile(std::string_view name, std::string_view text);
  static void Delete_File(std::string_view name);

  Routine Load_ImageFile(std::string name, delegate_RecProc done);
  // With a `pixel_limit` above 0, the shorter side is brought down to it. `done` gets the image as
  // it was saved.
  static void Save_ImageFile(std::string_view name, const Bitmap& texture, delegate_RecProc done,
                             float pixel_limit = 0);
  static void Save_ImageFile(std::string_view name, const SpritePtr& sprite, delegate_RecProc done,
                             float pixel_limit = 0);
};

// None when the file is missing or is no image.
std::optional<Bitmap> ReadImageFile(const Path& file);

// False, with a warning in the log, when the file cannot be written.
bool TryWriteFile(const Path& file, std::string_view bytes);

}  // namespace plumtail
