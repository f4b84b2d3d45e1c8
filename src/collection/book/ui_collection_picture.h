#pragma once

#include <string>

#include "collection/book/album_window.h"

namespace plumtail {

// The album: a slot for each group of pictures, under the player's progress.
class UI_Collection_Picture final : public AlbumWindow {
 private:
  void ShowProgress() override;
  size_t EntryCount() const override;
  void AddSlot(size_t entry, Node& list) override;
};

// One group in the album: its first collected picture and its marks, or a lock.
class UI_Collection_Picture_Slot final : public Component {
 public:
  void InitSlot(const std::string& groupID);
};

}  // namespace plumtail
