/*
 * Lists the cats that follow the feed, one slot each, and leads from a slot to that cat's stories.
 * The list picks the rows and creates the slots; each slot keeps just its cat's id and passes it
 * on when its story button is tapped. The feed is closed while this window is open, so leaving has
 * to open it again.
 */
#include "social/feed/ui_sns_cat_list.h"

#include "core/data/lookups.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "social/feed/followers.h"
#include "social/feed/sns_manager.h"
#include "ui/interface_manager.h"
#include "ui/nickname.h"

namespace plumtail {
namespace {

constexpr TextId kFollowerCount{"84"};
constexpr TextId kGoodwill{"85"};

}  // namespace

void Interface_Manager::OpenSNSFollower() {
  Push<UI_SNS_CatList>("SNSFollowerPanel")->ShowFollowers();
}

void UI_SNS_CatList::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { Close(); });
}

void UI_SNS_CatList::ShowFollowers() {
  // The same flag widens the list to unmet cats and sets the count below to 0.
  const bool lists_all = ShowsAllContents();
  const Rows followerEncountList = Followers(lists_all);
  Node& list = Find<ScrollView>("listGrid")->Content();
  for (const Row& cat : followerEncountList) {
    Instantiate<UI_SNS_CatListSlot>("SNSFollowerSlot", list)->Show(cat);
  }
  // A build that lists every cat counts none: only the friends that the player made would count.
  const int friends = lists_all ? 0 : CountFriends(followerEncountList);
  Find<Label>("textSubtitle")->SetText(Text(kFollowerCount, friends));
  // Goes by the rows listed, not by friends: the own cat alone gives a count of 0 but no empty
  // notice.
  Find("textNoFollowers")->SetActive(followerEncountList.empty());
}

void UI_SNS_CatList::DestoryUI() {
  Destroy();
  // Reopen starts the feed anew, at its first page and with fresh counts.
  SNS_Manager::Reopen();
}

void UI_SNS_CatListSlot::OnCreate() {
  OnTap(*this, "buttonEventList", [this] { OnClick_EventList(); });
}

void UI_SNS_CatListSlot::Show(const Row& catData) {
  const MainSystem& game = MainSystem::Instance();
  const bool is_mine = IsMyCat(catData);
  cat_id_ = catData["id"];
  Owner().name = "Follower" + cat_id_;
  Find<Image>("catProfileIcon")->SetSprite(ProfilePicture(catData));
  Find("myCatPanel")->SetActive(is_mine);
  Find("friendCatPanel")->SetActive(!is_mine);
  // The own cat keeps its button even without a replayable story; a friend needs at least one.
  Find("buttonEventList")->SetActive(is_mine || !ReplayableStoriesOf(cat_id_).empty());
  // The own cat shows the player's nickname and has no goodwill line, so the friend fields below
  // are left unfilled in its hidden panel.
  if (is_mine) return Find<Label>("myCatName")->SetText(ShownNickname());

  Find<Label>("catName")->SetText(catData["name"]);
  Find<Label>("catText")->SetText(catData.Lines("text"));
  Find<Label>("catEncount")->SetText(Text(kGoodwill, game.GetCatEncount(catData.Int("id"))));
}

void UI_SNS_CatListSlot::OnClick_EventList() {
  PlaySE("touch");
  // Only the id is passed on, so the slot need not hold on to the table row.
  Ui().OpenSNSEventList(cat_id_);
}

}  // namespace plumtail
