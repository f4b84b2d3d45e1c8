/*
 * Runs the paging that the albums share. Opening the window requests the collection, and the reply
 * lets the derived class prepare its entries before the first page is built from its count and
 * slots.
 */
#include "collection/book/album_window.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "net/calls/ajax_user_data.h"
#include "ui/views/pager.h"

namespace plumtail {

void AlbumWindow::OnCreate() {
  scrollView_ = Find<ScrollView>("ListContent");
  pager_ = Find<Pager>("Pager");
  pager_->on_turn = [this](int page) { ShowPage(page); };
  OnTap(*this, "ButtonClose", [this] { Close(); });
}

void AlbumWindow::OnStart() {
  ShowProgress();
  // A refusal leaves the collection as it stands, which is still worth showing.
  Ajax_UserData::GetPictureCollectionList(Guard([this](bool) {
    OnCollectionLoaded();
    ShowPage(0);
    Find("loadingPanel")->SetActive(false);
  }));
}

void AlbumWindow::ShowPage(int page) {
  Node& list = scrollView_->Content();
  list.DestroyChildren();
  scrollView_->ScrollToTop();
  pager_->Show(page, Pager::LastPageOf(EntryCount()));
  const size_t first = page * Pager::kPageSize;
  // The last page may be short: were a page 9 slots, page 2 of 22 entries would run from 18 to 22,
  // not 27.
  const size_t end = std::min(first + Pager::kPageSize, EntryCount());
  for (size_t entry = first; entry < end; ++entry) AddSlot(entry, list);
  Find("emptyPanel")->SetActive(EntryCount() == 0);
}

}  // namespace plumtail
