#pragma once

#include <string>
#include <string_view>

#include "collection/book/album_window.h"
#include "core/data/row.h"

namespace plumtail {

// The album of friendship pictures, with a button for each cat.
class UI_Collection_PictureExtention final : public AlbumWindow {
 public:
  void OnClick_ChangeCategory(const std::string& catID);

 private:
  void ShowProgress() override;
  void OnCollectionLoaded() override;
  size_t EntryCount() const override { return setList_.size(); }
  void AddSlot(size_t entry, Node& list) override;

  // A cat that is in no picture lists them all.
  void ListCat(std::string_view cat_id);

  Rows setList_;
};

// One friendship picture in its album, or a lock.
class UI_Collection_PictureExtention_Slot final : public Component {
 public:
  void InitSlot(const std::string& pictureID);
};

}  // namespace plumtail
