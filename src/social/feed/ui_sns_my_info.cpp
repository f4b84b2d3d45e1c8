/*
 * Fills the player's profile and lets the name and the town frame be changed. UpdateMyProfile
 * writes the whole window from the current game state, so it runs at the opening and again after
 * each change instead of patching single labels. The other buttons lead to the cat's stories and
 * to the collections. Whether the feed comes back at the end is fixed by the flag given to
 * StartMyInfo.
 */
#include "social/feed/ui_sns_my_info.h"

#include <algorithm>
#include <array>

#include "core/main_system.h"
#include "core/player/collection.h"
#include "core/sound/sound_system.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "home/map/home_manager.h"
#include "net/calls/ajax_update_game_data.h"
#include "social/feed/followers.h"
#include "social/feed/sns_manager.h"
#include "ui/interface_manager.h"
#include "ui/nickname.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

constexpr TextId kStoriesSeen{"164"};

int CountStoriesSeen() {
  const auto is_seen = [](const Row& story) {
    return MainSystem::Instance().EventInven.IsEnable(story.Int("id"));
  };
  // Counts within the stories of the player's own cat, so seen stories of other cats don't add to
  // it.
  return static_cast<int>(std::ranges::count_if(StoriesOf(MyCat()["id"]), is_seen));
}

}  // namespace

void Interface_Manager::OpenSNSMyInfo(bool reOpenSNS) {
  Push<UI_SNS_MyInfo>("SNSMyInfoPanel")->StartMyInfo(reOpenSNS);
}

void UI_SNS_MyInfo::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { Close(); });
  OnTap(*this, "ButtonNickname", [this] { OnClick_ChangeNickname(); });
  OnTap(*this, "ButtonTownFrame", [this] { OnClick_ChangeTownFrame(); });
  OnTap(*this, "ButtonEventList", OnClick_ShowEventList);
  Handle("OnClick_OpenCollection", [](const std::string& menu) { OnClick_OpenCollection(menu); });
}

void UI_SNS_MyInfo::StartMyInfo(bool reOpenSNS) {
  reOpenSNS_ = reOpenSNS;
  UpdateMyProfile();
}

void UI_SNS_MyInfo::DestoryUI() {
  Destroy();
  // Done here and not in the button's handler, so it doesn't depend on which button closed the
  // window.
  if (reOpenSNS_) SNS_Manager::Reopen();
}

void UI_SNS_MyInfo::UpdateMyProfile() {
  const MainSystem& game = MainSystem::Instance();
  Find<Image>("myIcon")->SetSprite(ProfilePicture(MyCat()));
  Find<Label>("myName")->SetText(ShownNickname());
  Find<Image>("townFrame")->SetSprite(game.SpriteTownFrame(game.User.TownFrameID));
  Find<Label>("townFrameName")->SetText(Db().DB_TownFrameByID[game.User.TownFrameID]["name"]);
  Find<Label>("eventCount")->SetText(Text(kStoriesSeen, CountStoriesSeen()));
  ShowStatistics();
  // The home is reset along with the profile, if the scene has one.
  if (const auto home = FindInScene<Home_Manager>()) home->ResetHomeManager();
}

void UI_SNS_MyInfo::ShowStatistics() {
  const MainSystem& game = MainSystem::Instance();
  // The order is tied to the numbered nodes and texts: the first count goes to "statusText1" with
  // the text "myinfo_status_1", the fourth to "statusText4". A new count needs both. The array
  // deduces a single element type, so the counts must share one.
  const std::array counts{OpenedPictureCount(), game.User.PictureTotalCount,
                          game.Counts.HideAndSeekCount(), game.Counts.LesserRandomBoxCount()};
  for (int number = 1; const int32_t count : counts) {
    Find<Label>(Format("statusText{0}", number))
        ->SetText(Text(Format("myinfo_status_{0}", number), count));
    ++number;
  }
}

void UI_SNS_MyInfo::OnClick_ChangeNickname() {
  AskForNickname(Guard([this](bool confirmed, const std::string& nickname) {
    // Cancelling or keeping the same name ends here, without a message or a request.
    if (!confirmed || nickname == MainSystem::Instance().User.NickName) return;
    if (AcceptNicknameOrTell(nickname)) ChangeNickname(nickname);
  }));
}

void UI_SNS_MyInfo::ChangeNickname(const std::string& nickname) {
  Ui().ShowLoading(true);
  // The refill is guarded because the window may close before the answer. The loading cover is
  // lifted outside the guard, so it doesn't stay behind.
  auto refill = Guard([this] { UpdateMyProfile(); });
  Ajax_UpdateGameData::UpdateNickname(nickname, [refill](bool ok) mutable {
    if (!ok) return RestartClient();
    Ui().ShowLoading(false);
    refill();
  });
}

void UI_SNS_MyInfo::OnClick_ChangeTownFrame() {
  PlaySE("touch");
  Ui().OpenTownFrameList(Guard([this] { UpdateMyProfile(); }));
}

void UI_SNS_MyInfo::OnClick_ShowEventList() {
  PlaySE("touch");
  Ui().OpenSNSEventList(MyCat()["id"]);
}

void UI_SNS_MyInfo::OnClick_OpenCollection(std::string_view menu) {
  PlaySE("touch");
  // Another menu name plays the sound and opens nothing.
  if (menu == "Collection") Ui().OpenCollectionPicture();
  if (menu == "CollectionSpecial") Ui().OpenCollectionPictureExtention();
}

}  // namespace plumtail
