#pragma once

#include <string>

#include "core/data/row.h"
#include "ui/views/picture_layer.h"
#include "ui/window.h"

namespace plumtail {

class LayeredPicture;

// One group of the album: its picture, and for each of its pictures a row of the cat variants that
// can appear in it.
class UI_Collection_PictureDetail final : public Window {
 public:
  // Without layers it shows the thumbnail of the group's first collected picture.
  void ShowCollectionDetail(const std::string& groupID, const PictureLayers& layers);

  void OnClick_Detail();

 private:
  void OnCreate() override;
  void ListVariants(const Rows& pictures, bool is_collected);
  static void InitSlotItem(const Row& picture, bool is_collected, Node& slot, const Row& variant);

  Ref<LayeredPicture> ImageLayers_;
};

}  // namespace plumtail
