#pragma once

#include <string_view>

#include "ui/views/picture_layer.h"
#include "ui/window.h"

namespace plumtail {

// A picture as wide as the screen, with the badge of its kind.
class UI_Picture_FullScreen final : public Window {
 public:
  // `kind` is a picture's "rare".
  void ShowPicture(const PictureLayers& layers, std::string_view kind);

  // Fades out, and only then is gone.
  void DestoryUI() override;

 private:
  void OnCreate() override;

  bool isClose_ = false;
};

}  // namespace plumtail
