#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/enums.h"

// The player's plain records. Their times are those of the game clock.
namespace plumtail {

// Who the player is to the server. Saved; for a guest this is the only copy.
struct UserInfo {
  std::string UUID;  // Empty without an account.
  int64_t UserKey = 0;
  std::string ServiceSerial;  // Shown to the player, for support.
};

// What the server last said about the player.
struct UserData {
  std::string NickName;
  int32_t PrifileNumber = 0;
  int32_t Heart = 0;
  int32_t Cash = 0;      // Stars.
  int32_t SNSCount = 0;  // Post slots.
  int32_t PictureTotalCount = 0;
  int32_t SumMoney = 0;  // Real money spent in all.
  std::string TownFrameID;
  DateTime PuzzleCooltime;
  DateTime MailmanHideTime;

  // Today's counts.
  int32_t TripCompleteADCount = 0;
  int32_t LesserShopCountAD = 0;
  int32_t LesserShopCountHeart = 0;
  int32_t LesserShopCountCash = 0;
};

// The player's counters.
struct CountValue {
  int32_t HideAndSeekCountMyCat = 0;
  int32_t HideAndSeekCountFriendCat = 0;
  int32_t LesserRandomBoxBuyCount = 0;
  int32_t AdCountFilm = 0;
  int32_t AdCountLesserRandomBox = 0;
  int32_t AdCountTourEnd = 0;
  int32_t AdCountReward = 0;

  // Today's counts.
  int32_t DailyRewardCount = 0;
  int32_t DailyRewardADCount = 0;
  int32_t TapjoyADPlayCount = 0;

  int32_t HideAndSeekCount() const { return HideAndSeekCountMyCat + HideAndSeekCountFriendCat; }
  int32_t LesserRandomBoxCount() const { return LesserRandomBoxBuyCount + AdCountLesserRandomBox; }
  int32_t ADCount() const { return AdCountFilm + AdCountLesserRandomBox + AdCountTourEnd; }
};

// Statistics of play.
struct GameState {
  DateTime StartTime;
  int32_t PictureGetCount = 0;
  int32_t EncountCats = 0;
  int32_t UseOuterTicket = 0;
  int32_t UseSpecialTickets = 0;
  int32_t UseNormalTickets = 0;
  int32_t ChangeSNSText = 0;
};

struct MailList {
  std::string SenderID;
  std::string ItemType;
  std::string ItemID;
  std::string ItemCount;
};

// Goodwill points, by the cat's id as text.
struct Cats {
  std::map<std::string, int32_t, std::less<>> EnCount;
};

// From when each cat may hide again.
struct HideAndSeek {
  DateTime MyCatCooltime;
  DateTime FriendCatCooltime;
};

// The rating prompt. Saved.
struct RateMyApp {
  DateTime NextShowTime;
  Enums::RateMyApp isRateMyApp = Enums::RateMyApp::NextTime;
};

// When the notices were last turned off for the day, in the device's local time. Saved.
struct SaveNoticeData {
  DateTime saveTime;
  std::vector<std::string> checkNo;
};

// The carpenter's free present. Saved.
struct CarpenterShop {
  DateTime NextTime;
  int32_t GetCount = 0;
};

// The wandering merchant's visit. Saved.
struct LesserShop {
  static constexpr size_t kOfferCount = 3;

  bool isNew = true;  // No visit was ever scheduled.
  bool RandomItemBuy = false;
  bool VedioReward = false;
  DateTime HideTime;  // When he comes back with new offers.
  DateTime StayTime;  // When he leaves.
  std::array<std::string, kOfferCount> ShopItemID{"0", "0", "0"};
  std::array<bool, kOfferCount> ShopItemBuy{};
};

}  // namespace plumtail
