#pragma once

#include "ui/window.h"

namespace plumtail {

class Pager;
class ScrollView;

// What both albums share: pages of slots, which are filled once the collection has been reloaded.
class AlbumWindow : public Window {
 protected:
  void OnCreate() override;
  void OnStart() override;

  // Builds the page anew, scrolled to its top. Pages count from 0.
  void ShowPage(int page);

 private:
  virtual void ShowProgress() = 0;
  virtual void OnCollectionLoaded() {}
  virtual size_t EntryCount() const = 0;
  virtual void AddSlot(size_t entry, Node& list) = 0;

  Ref<ScrollView> scrollView_;
  Ref<Pager> pager_;
};

}  // namespace plumtail
