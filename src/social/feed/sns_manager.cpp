/*
 * Runs the feed panel: StartSNS opens it, InitSNSPanel builds one page of tiles, and DisablePanel
 * takes everything down. Sorting, page turns, collecting and deleting all end in InitSNSPanel,
 * which reads the posts afresh, so tiles are never patched to follow a changed list. The page
 * number lives in MainSystem, while the sort order and the selection mode live here. Requests to
 * the server may outlast the tiles, so code that runs after one must check its Refs.
 */
#include "social/feed/sns_manager.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "collection/trip/game_manager.h"
#include "core/extensions/node_extensions.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_update_game_data.h"
#include "sdk/money/game_ad_manager.h"
#include "social/feed/followers.h"
#include "social/feed/post_hearts.h"
#include "social/feed/posts.h"
#include "social/feed/ui_check_badge_heart_icon.h"
#include "social/feed/ui_sns_content_slot.h"
#include "ui/interface_manager.h"
#include "ui/nickname.h"
#include "ui/prompts.h"
#include "ui/views/pager.h"

namespace plumtail {
namespace {

constexpr TextId kAutoDeleteQuestion{"71"};
constexpr TextId kDeleteQuestion{"191"};
constexpr TextId kNothingChosen{"192"};
constexpr TextId kSpecialWarning{"216"};

constexpr int pageContentLimit = 12;

}  // namespace

void SNS_Manager::Configure(const LayoutElement& element) {
  list_top_ = element.Number("list-top", 0);
  list_top_under_bar_ = element.Number("list-top-under-bar", 0);
}

void SNS_Manager::OnCreate() {
  mainPanel_ = Find("mainPanel");
  scrollView_ = Find<ScrollView>("scrollView");
  HeartAllPanel_ = Find("HeartAllPanel");
  ContentListPanel_ = Find("ContentListPanel");
  sortTypeListPanel_ = Find("sortTypeListPanel");

  Find<Pager>("Pager")->on_turn = [this](int page) { TurnToPage(page); };
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
  OnTap(*this, "ButtonMyInfo", [this] { OnClick_ShowMyInfo(); });
  OnTap(*this, "ButtonFollower", [this] { OnClick_ShowFollower(); });
  OnTap(*this, "ButtonContentCount", [this] { OnClick_ShowContentCount(); });
  OnTap(*this, "ButtonHeartAll", [this] { OnClick_AllHeartGetOnPage(); });
  OnTap(*this, "buttonDeleteAll", [this] { OnClick_DeleteAllMode(); });
  OnTap(*this, "buttonRunDeleteAll", [this] { OnClick_RunDeleteAll(); });
  OnTap(*this, "buttonCancelDeleteAll", [this] { OnClick_CancelDeleteAll(); });
  OnTap(*this, "sortTypeButton", [this] { OnClick_SelectSortType(); });
  OnTap(*this, "ButtonCancelSort", [this] { OnClick_CancelSortType(); });
  // The sort choices share this one handler, and each passes its SortType as a number in text.
  Handle("OnClick_SortContent",
         [this](const std::string& type) { OnClick_SortContent(ParseInt(type)); });
}

// --- Opening and closing

void SNS_Manager::Reopen() {
  if (const auto feed = FindInScene<SNS_Manager>()) feed->StartSNS();
}

void SNS_Manager::StartSNS() {
  Ui().isSNSScreen = true;
  Ui().close_feed = Guard([this] { OnClick_Close(); });
  // The panel must be active before InitSNSPanel runs, since that returns early on a hidden one.
  mainPanel_->SetActive(true);

  followerCount_ = CountFriends(Followers());
  Find<Image>("MyIcon")->SetSprite(ProfilePicture(MyCat()));
  Find<Label>("MyName")->SetText(ShownNickname());
  ShowSortType();
  InitSNSPanel();
  scrollView_->ScrollToTop();

  GameAdManager::Instance().ShowBanner();
  // This must follow InitSNSPanel, which takes the loading cover down.
  Ui().ShowLoading(true);
  // The callback captures nothing, so the cover comes down even if the feed has been closed
  // meanwhile. A failed sync just leaves the old amounts on show.
  Ajax_UpdateGameData::SyncCurrency([](bool ok) {
    Ui().ShowLoading(false);
    if (ok) UI_Main_Top::Refresh();
  });
}

void SNS_Manager::OnClick_Close() {
  PlaySE("cancel");
  // Collecting or deleting may have changed what is ready, so the badge outside the feed is
  // brought up to date on the way out.
  if (const auto badge = FindInScene<UI_CheckBadge_HeartIcon>()) badge->CheckSNSHeartCount();
  DisablePanel();
}

void SNS_Manager::DisablePanel() {
  DestroyTiles();
  mainPanel_->SetActive(false);
  // The next opening starts at the first page, also after a visit to the follower list, which
  // closes the feed and reopens it.
  MainSystem::Instance().SNSContentListLoadPageNumber = 0;
  if (const auto home = FindInScene<Game_Manager>()) home->ResetGameScene();
  Ui().isSNSScreen = false;
  GameAdManager::Instance().RemoveBanner();
  sortTypeListPanel_->SetActive(false);
}

void SNS_Manager::OnClick_ShowFollower() {
  DisablePanel();
  PlaySE("touch");
  Ui().OpenSNSFollower();
}

void SNS_Manager::OnClick_ShowMyInfo() {
  DisablePanel();
  PlaySE("touch");
  Ui().OpenSNSMyInfo(true);
}

// Unlike the follower and profile windows, this one opens over the feed and leaves its page in
// place.
void SNS_Manager::OnClick_ShowContentCount() {
  PlaySE("touch");
  Ui().OpenSNSContentCount();
}

// --- The page

void SNS_Manager::InitSNSPanel() {
  Ui().ShowLoading(false);
  if (!mainPanel_->IsActive()) return;

  const std::vector<std::string> createSNSList = SortedPosts(setSortType_);
  const int count = static_cast<int>(createSNSList.size());
  // This is the index of the last page, not the number of pages: 12 posts give 0, 13 give 1, and
  // no posts give 0.
  const int totalPageCount = std::max(0, count - 1) / pageContentLimit;
  // A reference, so the clamped value is stored too. When the only post on the last page is
  // deleted, the feed falls back to the page before it.
  int32_t& page = MainSystem::Instance().SNSContentListLoadPageNumber;
  page = std::min(page, totalPageCount);
  Find<Pager>("Pager")->Show(page, totalPageCount);

  DestroyTiles();
  const int end = std::min(count, (page + 1) * pageContentLimit);
  for (int position = page * pageContentLimit; position < end; ++position) {
    AddTile(createSNSList[position]);
  }
  Find("textNoPosts")->SetActive(count == 0);
  UpdateTopUI();
  // Needs the new tiles in contentSlotList_, because it decides from them whether to show the
  // delete button and the collect-all bar. It also means that no selection survives a page turn or
  // a new sort.
  SetSelectMode(false);
  // The tutorial points at a tile, and hearts fly from one, before the next drawing.
  ContentListPanel_->Arrange();
  AskAboutAutoDelete();
}

void SNS_Manager::DestroyTiles() {
  // The nodes and the list of Refs to them are emptied together, so no later loop over the list
  // meets a destroyed tile.
  scrollView_->Content().DestroyChildren();
  contentSlotList_.clear();
}

void SNS_Manager::AddTile(const std::string& postID) {
  const auto tile = Instantiate<UI_SNS_ContentSlot>("SNSContentSlot", scrollView_->Content());
  tile->theSNSManager = *this;
  // The post's id goes in first; the calls after it and FindTile rely on the tile knowing its
  // post.
  tile->SetContentData(postID);
  tile->StartUpdateHeart(*FindPost(postID));
  tile->InitReply();
  tile->CheckAutoDelete();
  tile->Owner().Require<Button>()->OnTap(
      [this, postID, tile] { OnClick_ViewContentDetail(postID, tile); });
  contentSlotList_.push_back(tile);
}

Ref<UI_SNS_ContentSlot> SNS_Manager::FindTile(std::string_view postID) const {
  const auto shows_post = [&](const auto& tile) { return tile->ContentID == postID; };
  const auto found = std::ranges::find_if(contentSlotList_, shows_post);
  return found == contentSlotList_.end() ? nullptr : *found;
}

void SNS_Manager::UpdateTopUI() {
  const MainSystem& game = MainSystem::Instance();
  Find<Label>("FollowerCount")->SetText(std::to_string(followerCount_));
  Find<Label>("ContentsCount")
      ->SetText(Format("{0}/{1}", game.TotalContentsCount, game.User.SNSCount));
}

void SNS_Manager::TurnToPage(int page) {
  MainSystem::Instance().SNSContentListLoadPageNumber = page;
  scrollView_->ScrollToTop();
  InitSNSPanel();
}

void SNS_Manager::OnClick_ViewContentDetail(const std::string& postID,
                                            Ref<UI_SNS_ContentSlot> tile) {
  // The post may have been deleted since the tile was built; such a tap does nothing.
  if (!FindPost(postID)) return;
  // Selection comes first, so that a tap meant to mark a post for deletion does not collect its
  // hearts.
  if (isSelectMode_) return tile->OnClick_Check();
  if (tile->CheckGetHeart()) return CollectFrom({tile});
  PlaySE("touch");
  tile->ShowContentDetail();
  Ui().OpenSNSContentView(postID, tile);
}

// --- Sorting

void SNS_Manager::OnClick_SelectSortType() {
  PlaySE("touch");
  sortTypeListPanel_->SetActive(true);
  scrollView_->SetPosition({0, 1});
}

void SNS_Manager::OnClick_CancelSortType() {
  PlaySE("cancel");
  sortTypeListPanel_->SetActive(false);
}

void SNS_Manager::OnClick_SortContent(int sortType) {
  PlaySE("touch");
  const auto sort = static_cast<Enums::SortType>(sortType);
  // A number outside the range keeps the present order; the list still closes and the page is
  // rebuilt.
  if (sort >= Enums::SortType::New && sort <= Enums::SortType::CatID) setSortType_ = sort;
  ShowSortType();
  sortTypeListPanel_->SetActive(false);
  InitSNSPanel();
}

void SNS_Manager::ShowSortType() {
  Find<Label>("sortTypeText")
      ->SetText(Text(Format("content_sort_{0}", static_cast<int>(setSortType_))));
}

// --- Collecting hearts

void SNS_Manager::CheckHeartAllButton() {
  const auto has_hearts = [](const auto& tile) { return tile->CheckGetHeart(); };
  // The bar stays hidden during selection, when OnClick_AllHeartGetOnPage would ignore its button
  // anyway.
  ShowHeartAllButton(!isSelectMode_ && std::ranges::any_of(contentSlotList_, has_hearts));
}

void SNS_Manager::ShowHeartAllButton(bool show) {
  HeartAllPanel_->SetActive(show);
  // The bar takes room above the list, so the list's top edge moves with it. Both positions come
  // from the layout, read in Configure.
  SetTop(*ContentListPanel_, show ? list_top_under_bar_ : list_top_);
}

void SNS_Manager::OnClick_AllHeartGetOnPage() {
  if (isSelectMode_) return;
  Tiles tiles = contentSlotList_;
  std::erase_if(tiles, [](const auto& tile) { return !tile->CheckGetHeart(); });
  CollectFrom(std::move(tiles));
}

// Collects one tile per request and calls itself with the next index once the answer is in. With
// three tiles it sends requests for 0, 1 and 2, and the call with 3 finishes. `tiles` is a copy,
// so a rebuilt page cannot change the list halfway through.
void SNS_Manager::CollectFrom(Tiles tiles, size_t next) {
  // The tiles go together, when the page is built anew or closed.
  if (next == tiles.size() || !tiles[next]) return OnHeartsCollected(tiles);

  Ui().ShowLoading(true);
  tiles[next]->GetExpectedHeart([self = Ref<SNS_Manager>(*this), tiles, next](bool ok) {
    // Checked before `self`, so a refusal restarts the client even when the feed is gone.
    if (!ok) return RestartClient();
    // With no manager left to call InitSNSPanel, the cover has to be taken down here.
    if (!self) return Ui().ShowLoading(false);
    self->CollectFrom(tiles, next + 1);
  });
}

void SNS_Manager::OnHeartsCollected(const Tiles& tiles) {
  PlaySE("get_heart");
  // The hearts start from the tiles' positions, so this must come before InitSNSPanel destroys
  // them. A tile already gone is passed over.
  for (const auto& tile : tiles) {
    if (tile) UI_Main_Top::FlyHearts(tile->ImageHeart->WorldCenter());
  }
  UI_Main_Top::Refresh();
  // Also takes down the cover that CollectFrom put up; if the feed was closed meanwhile, that is
  // all it does.
  InitSNSPanel();
}

// --- Deleting

void SNS_Manager::OnClick_DeleteAllMode() {
  PlaySE("touch");
  SetSelectMode(true);
}

void SNS_Manager::OnClick_CancelDeleteAll() {
  PlaySE("touch");
  SetSelectMode(false);
}

// Switches the tiles and the toolbar together: sort and delete show in normal use, run and cancel
// during selection. An empty page offers no delete button.
void SNS_Manager::SetSelectMode(bool on) {
  isSelectMode_ = on;
  for (const auto& tile : contentSlotList_) tile->CheckModeEnable(on, false);
  Find("sortTypeButton")->SetActive(!on);
  Find("buttonDeleteAll")->SetActive(!on && !contentSlotList_.empty());
  Find("buttonRunDeleteAll")->SetActive(on);
  Find("buttonCancelDeleteAll")->SetActive(on);
  CheckHeartAllButton();
}

void SNS_Manager::OnClick_RunDeleteAll() {
  PlaySE("touch");
  std::vector<std::string> chosen;
  bool has_special = false;
  for (const auto& tile : contentSlotList_) {
    const SNSContentInfo* post = FindPost(tile->ContentID);
    // Tiles whose post has gone are left out, so PostNumberList can look up each chosen id.
    if (!post || !tile->IsChecked()) continue;
    chosen.push_back(tile->ContentID);
    has_special = has_special || !IsNormalPicture(*post);
  }
  if (chosen.empty()) return Ui().OpenDialogue(Text(kNothingChosen));

  const std::string warning = has_special ? Text(kSpecialWarning) + "\n\n" : "";
  Ui().OpenConfirm(PostNumberList(chosen) + "\n\n" + warning + Text(kDeleteQuestion),
                   Guard([this, chosen](bool yes) {
                     if (!yes) return;
                     SetSelectMode(false);
                     DeleteAll(chosen);
                   }));
}

// Asks about posts on the current page that are marked for automatic deletion and have given all
// their hearts. It runs at the end of each page build, so posts on other pages wait until their
// page is shown.
void SNS_Manager::AskAboutAutoDelete() {
  std::vector<std::string> spent;
  for (const auto& tile : contentSlotList_) {
    const std::string& id = tile->ContentID;
    if (IsMarkedForAutoDelete(id) && HasGivenAllHearts(*FindPost(id))) spent.push_back(id);
  }
  if (spent.empty()) return;

  Ui().OpenConfirm(PostNumberList(spent) + "\n\n" + Text(kAutoDeleteQuestion),
                   Guard([this, spent](bool yes) {
                     if (yes) return DeleteAll(spent);
                     // Clearing the mark keeps the same question from coming back at the next page
                     // build; the tiles then update to match.
                     for (const std::string& id : spent) MarkForAutoDelete(id, false);
                     for (const auto& tile : contentSlotList_) tile->CheckAutoDelete();
                   }));
}

void SNS_Manager::DeleteAll(std::vector<std::string> postIDs) {
  // The rebuild fills the gaps from the posts that follow and corrects the post count.
  DeletePosts(std::move(postIDs), Guard([this] { InitSNSPanel(); }));
}

}  // namespace plumtail
