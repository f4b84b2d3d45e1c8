#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/row.h"
#include "core/enums.h"
#include "core/player/feed.h"
#include "core/player/records.h"
#include "core/player/trip.h"
#include "engine/assets/bundle.h"
#include "schema/records.h"

namespace plumtail {

// Everything that the game knows while it runs. Screens and server calls read and write the fields
// directly. It lives as long as the process, through scene loads and restarts.
class MainSystem {
 public:
  static MainSystem& Instance();

  MainSystem(const MainSystem&) = delete;
  MainSystem& operator=(const MainSystem&) = delete;

  // --- Start configuration

  std::string market_url;
  Enums::GameMode isMode = Enums::GameMode::T;
  // For testers: the collection screens show everything as collected.
  bool isAllContents = false;
  // Tables that the download must not replace.
  std::vector<std::string> isDontUpdateDB;
  // Change it with SetLang, so that the fonts follow.
  std::string Lang = "Unknown";
  std::string GameServerURL;
  std::string ResourceServerURL;
  std::string ClientVersionString;
  std::string ContentVersion;
  int32_t buildNo = 0;
  bool isReviewMode = false;
  std::string NowSceneName;

  void SetLang(std::string_view language);
  // "Korean", "Japanese" or "Chinese". It also stores the build's start language as the player's.
  static std::string GetDeviceLanguage();
  // The scene is built at the start of the next frame. Loading "Update" restarts the game.
  void LoadScene(std::string name);

  // --- Options

  float SoundVolume_BGM = 1;
  float SoundVolume_SE = 1;
  bool PushEnable = true;
  bool MyRoomAlwaysShow = false;
  float MapScrollPos = 0.5f;

  // --- The player

  bool isNewUser = true;
  UserInfo Info;
  UserData User;
  CountValue Counts;
  RateMyApp RateApp;
  std::map<int32_t, int32_t> ItemInven;
  std::vector<MailList> MailListData;

  // The fixed-price pass.
  bool isFixedPrice = false;
  std::string FixedPriceIAPID;
  DateTime FixedPriceLeftDate;

  // Whether the player can pay that many of "heart" or "cash".
  bool CheckPrice(std::string_view type, int32_t price) const;
  // 0 for an item that ItemInven lacks.
  int32_t ItemCount(int32_t id) const;
  // Forgets what a login only adds to or may leave unset. Call it whenever the identity is cleared
  // or changed, or the next account inherits the last one's pictures, trip and pass.
  void ClearAccountState();

  // --- Home

  Cats CatsData;
  HideAndSeek HideAndSeekData;
  CarpenterShop CarpenterShopData;
  LesserShop LesserShopData;
  // A story scene is running.
  bool isNowRunEvent = false;

  // Goodwill points; 0 for a cat never met.
  int32_t GetCatEncount(int32_t catID) const;
  // Adds to the cat's points.
  void SetCatData(int32_t catID, int32_t encount);

  // --- Trips (player/trip.cpp)

  ResultTravelingData TravelingData;
  UserTourBag TripPackage;
  TicketListData TicketList;
  // The picture about to be taken. While there is one, no other is started.
  std::optional<PictureData> RewardPictureList;
  // When the next home picture is due.
  DateTime HomeWaitStartTime;

  // Marks that no trip is running.
  void ResetTravelingData();
  // Draws and saves new offers, which last one cool time less `adjustSec`.
  void ResetTicketListData(int32_t adjustSec = 0);
  // A ticket of that group, if possible not one of `prevList`; "0" when there is none.
  static std::string GetSpecialTicketID(const std::vector<std::string>& prevList,
                                        std::string_view ticketType);
  // Starts and saves the wait for the next home picture.
  void RefrashHomePictureWait();
  // False when no wait is stored.
  bool LoadHomePictureWait();

  // --- The feed (player/feed.cpp)

  // Post ids, the newest first.
  std::vector<std::string> ContentListData;
  std::map<std::string, SNSContentInfo, std::less<>> ContentListDataInfo;
  // Post id by PostNo, for the posts that were there at login.
  std::map<int32_t, std::string> ContentIDListByIdx;
  int32_t TotalContentsCount = 0;
  int32_t LastPostIDX = 0;
  AutoDelete AutoDeleteContent;
  int32_t SNSContentListLoadPageNumber = 0;
  Bitmap GameScreenShot;

  // Replaces the feed by the server's list. Throws for a post with a bad or repeated id or an
  // unknown picture, and then leaves the feed as it was.
  void SetPostList(const std::vector<UserPost>& posts);
  // Puts a post that the server has just accepted at the front, timed now.
  void AddUploadedPost(SNSContentInfo post);
  void InsertSNSContentList(const std::string& postID);
  void DeleteContentList(std::string_view postID);
  // Forgets a deleted post, with its unread flag and its auto-delete mark.
  void RemoveContentData(std::string postID);

  bool HasFeedRoom() const { return TotalContentsCount < User.SNSCount; }
  // How many times more post slots have been bought, and whether they can be again.
  int32_t FeedExtensionStep() const;
  bool CanExtendFeed() const;

  // --- The collection (player/collection.cpp)

  LinearDataStorageWithEnable EventInven;
  LinearDataStorageWithEnable CollectionRewardList;
  LinearDataStorageWithEnable PuzzlePictureList;
  LinearDataStorageWithEnable PuzzlePieceList;
  // Picture ids.
  std::vector<std::string> PictureCollection;
  // The cat variants seen; see CatCollectionEntry in player/collection.h.
  std::vector<std::string> CatCollection;

  bool CheckCollectionPicture(Enums::CollectionType type, std::string_view id) const;
  // Adds the entry unless it is there.
  void GetCollectionPicture(Enums::CollectionType type, const std::string& id);
  // Adds a picture of the server's list, with its cats.
  void AddCollectedPicture(const ShareFormat::PictureCollection& picture);

  // Whether some picture of the group is collected.
  bool CheckCollectionPictureGroupID(std::string_view groupID) const;
  // Whether the group has cats, and every variant of them has been seen.
  bool PictureCollectionMasterGroupID(std::string_view groupID) const;
  // The same for one picture, which counts as mastered when it has no cats.
  bool PictureCollectionMaster(std::string_view pictureID) const;

  int32_t GetCollectionOpenCount() const;
  int32_t GetCollectionOpenCountForExtention() const;
  int32_t GetCollectionMasterCount() const;
  int32_t GetRarePictureCount();

  bool GetCollectionReward(int32_t id) const { return CollectionRewardList.IsEnable(id); }
  void SetCollectionReward(std::string_view id);

  // --- Pictures and figures of the downloaded bundles. Each lookup answers empty for none.

  std::vector<BundlePtr> AB_List;
  AssetList<Sprite> ImageIcons;
  AssetList<Sprite> ImageCats;
  SpritePtr ImageTitle;
  AssetList<Sprite> DownloadAssetPictureSprite;
  AssetList<Sprite> DownloadAssetRoomSprite;
  AssetList<Sprite> DownloadAssetTownFrameSprite;
  AssetList<Skeleton> DownloadAssetRoomSpine;
  AssetList<Skeleton> HideAndSeekCatSpine;
  // By the cat's "home_sprite".
  AssetList<Skeleton> RoomCatSpine;

  SpritePtr SpriteIcons(std::string_view name) const { return ImageIcons.Find(name); }
  SpritePtr SpriteCats(std::string_view name) const { return ImageCats.Find(name); }
  SpritePtr SpritePicture(std::string_view name) const;
  SpritePtr SpriteTownFrame(std::string_view frameID) const;
  SpritePtr RoomSprite(std::string_view name) const;
  SpritePtr RoomIcon(std::string_view name) const;
  SkeletonPtr RoomSpine(std::string_view name) const;
  SkeletonPtr HideAndSeekSkeletonData(std::string_view name) const;

  // The size in pixels with the shorter side brought down to `maxSize`, if that is above 0.
  static Vec2 ResizeTexture(const Bitmap& texture, float maxSize);
  static Vec2 ResizeTexture(const Sprite& sprite, float maxSize);
  static SpritePtr ConvertToSprite(Bitmap texture);
  static Bitmap ConvertToSprite(const Sprite& sprite) { return sprite.Pixels(); }

  // --- The encrypted save store (save/local_store.cpp)

  static std::string EncryptString(std::string_view text);
  // None for an empty or damaged text.
  static std::optional<std::string> DecryptString(std::string_view text);

  static void SaveLocal_String(std::string_view key, std::string_view value);
  // When the entry is missing, empty or damaged, `otherwise` is stored and answered.
  static std::string LoadLocal_String(std::string_view key, std::string_view otherwise);
  // The same without a default: it stores nothing.
  static std::optional<std::string> LoadLocal_String(std::string_view key);
  static void DeleteLocal_String(std::string_view key);

  // A load that finds nothing readable makes a fresh record, and saves it.
  void SaveUserInfo() const;
  void LoadUserInfo();
  void SaveLesserShop() const;
  void LoadLesserShop();
  void SaveAutoDeleteContent() const;
  void LoadAutoDeleteContent();
  void SaveTicketListData() const;
  void LoadTicketListData();
  void SaveRateMyApp() const;
  void LoadRateMyApp();
  void SaveCarpenterShop() const;
  void LoadCarpenterShop();

  // --- Weighted draws (data/weighted_draw.cpp). Drawing from no rows is a DataError.

  // The `result` cell of a row drawn by its `weight` cell; empty when no row has any weight.
  static std::string Get_ProbValue(const Rows& rows, std::string_view result,
                                   std::string_view weight = "prob");
  static std::string Get_ProbValue(const Lookup<Row>& rows, std::string_view result,
                                   std::string_view weight = "prob");
  // The position of the drawn row; a DataError when no row has any weight.
  static int32_t Get_ProbIndex(const Rows& rows, std::string_view weight = "prob");

 private:
  MainSystem() = default;

  int32_t RarePictureCollectionCount_ = 0;
};

// A span in its largest unit, in the player's language: "3 days", "40 min".
std::string LeftTime(TimeSpan span);
// A timer's reading: "1 hr 5 min", or under an hour "3 min 20 sec". Whole days are left out.
std::string ClockTime(TimeSpan span);

}  // namespace plumtail
