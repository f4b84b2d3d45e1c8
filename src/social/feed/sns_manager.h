#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace plumtail {

class ScrollView;
class UI_SNS_ContentSlot;

// The feed: the player's posts as pages of tiles. It is part of the home scene, and shows its panel
// over the map while it is open.
class SNS_Manager final : public Component {
 public:
  // Opens the scene's feed, if it has one.
  static void Reopen();

  void StartSNS();
  void OnClick_Close();

  // Hides the loading cover and, while the feed is open, builds the current page anew.
  void InitSNSPanel();
  // The follower and post counts.
  void UpdateTopUI();
  // Shows the collect-all bar when a tile of the page has hearts ready.
  void CheckHeartAllButton();

  // Empty for a post that is not on the page.
  Ref<UI_SNS_ContentSlot> FindTile(std::string_view postID) const;
  // A tap on a tile checks it, else collects its hearts, else opens its post.
  void OnClick_ViewContentDetail(const std::string& postID, Ref<UI_SNS_ContentSlot> tile);

 private:
  using Tiles = std::vector<Ref<UI_SNS_ContentSlot>>;

  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  void DisablePanel();
  void DestroyTiles();
  void AddTile(const std::string& postID);
  void TurnToPage(int page);

  void OnClick_ShowFollower();
  void OnClick_ShowMyInfo();
  void OnClick_ShowContentCount();

  void OnClick_SelectSortType();
  void OnClick_CancelSortType();
  void OnClick_SortContent(int sortType);
  void ShowSortType();

  void OnClick_AllHeartGetOnPage();
  void ShowHeartAllButton(bool show);
  void CollectFrom(Tiles tiles, size_t next = 0);
  void OnHeartsCollected(const Tiles& tiles);

  void OnClick_DeleteAllMode();
  void OnClick_CancelDeleteAll();
  void OnClick_RunDeleteAll();
  void SetSelectMode(bool on);
  void AskAboutAutoDelete();
  void DeleteAll(std::vector<std::string> postIDs);

  Ref<Node> mainPanel_;
  Ref<ScrollView> scrollView_;
  Ref<Node> HeartAllPanel_;
  Ref<Node> ContentListPanel_;
  Ref<Node> sortTypeListPanel_;
  float list_top_ = 0;
  float list_top_under_bar_ = 0;

  Tiles contentSlotList_;
  Enums::SortType setSortType_ = Enums::SortType::New;
  int followerCount_ = 0;
  bool isSelectMode_ = false;
};

}  // namespace plumtail
