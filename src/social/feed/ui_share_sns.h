#pragma once

#include <string>

#include "base/files.h"
#include "engine/scene/component.h"
#include "ui/views/picture_layer.h"

namespace plumtail {

// A post as a card that fills the screen for a moment, to be photographed and handed to the
// device's share sheet. It closes by itself.
class UI_ShareSNS final : public Component {
 public:
  // `kind` is the picture's "rare".
  void ShowContents(const std::string& text, const PictureLayers& layers, const std::string& kind,
                    Callback<> done);

 private:
  Routine CaptureAndShare(Path file);
  void CloseWin();

  Callback<> resultHendler_;
};

}  // namespace plumtail
