#pragma once

#include <string>

#include "ui/views/picture_layer.h"
#include "ui/window.h"

namespace plumtail {

class LayeredPicture;

// One friendship picture, which its owner can post to the feed again for stars.
class UI_Collection_PictureExtentionDetail final : public Window {
 public:
  // Without layers it shows the picture's thumbnail.
  void ShowCollectionDetail(const std::string& pictureID, const PictureLayers& layers);

  void OnClick_Detail();
  void OnClick_ReUpload();

 private:
  void OnCreate() override;
  void ReUpload();

  Ref<LayeredPicture> ImageLayers_;
  std::string pictureID_;
  int reUploadPrice_ = 0;
};

}  // namespace plumtail
