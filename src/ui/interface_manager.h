#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/layout/layouts.h"
#include "schema/enums.h"
#include "ui/views/picture_layer.h"
#include "ui/window.h"

namespace plumtail {

class Row;
class UI_MailBox_Slot;
class UI_SNS_ContentSlot;
class UICheckMail;
struct RoomItemInfo;

// Opens every window, keeps the open ones in a stack, and owns the back key and the loading cover.
// Each Open operation is defined beside the window that it opens. Those marked "locks" turn the
// back key off until their window turns it on again; those marked "unstacked" close themselves.
class Interface_Manager final : public Component {
 public:
  // Comes with the first scene, or else on first use, and is kept across scenes.
  static Interface_Manager& Instance();

  bool isLockBackKey = false;
  // Set by the feed and by the room editor while they are up.
  bool isSNSScreen = false;
  bool isRoomEdit = false;

  // What the back key does while the feed is up. Connected by the feed.
  Callback<> close_feed;

  // The cover blocks screens and windows; dialogs draw above it and take taps.
  void ShowLoading(bool show);
  bool isShowLoading() const;

  void OnCompleteUnlockBackKey() { isLockBackKey = false; }
  void OnCompletePicture() { OnCompleteUnlockBackKey(); }
  // Whether anything is in the player's way. The timed loops wait until nothing is.
  bool isInterfaceOnScreen() const;
  bool isDestroyAds() const;

  // --- The stack

  // The bottom one first.
  std::vector<Ref<Window>> OpenWindows() const;
  void CloseWindowStep(bool callDestory);
  void DestroyWindowStep() { CloseWindowStep(false); }
  // Forgets every window, and clears the lock, the two screen flags and the cover.
  void ResetWindowStep();
  void PushWindowExternal(Window& window);
  // False when it was not on the stack.
  bool RemoveWindow(const Window& window);

  // --- The new-mail mark

  void CheckMail(Callback<> done = {});
  void DisableMailNewIcon();

  // --- Shared dialogs

  void OpenDialogue(const std::string& text, Callback<> done = {});
  void OpenResultItem(const std::string& text, SpritePtr sprite, bool showRareFx,
                      Callback<> done = {});
  void OpenResultItem(const std::string& text, const RoomItemInfo& item, Callback<> done = {});
  void OpenResultItemToast(const std::string& text, const RoomItemInfo& item, Callback<> done = {});
  void OpenConfirm(const std::string& text, Callback<bool> done);
  void OpenConfirm(const std::string& text, const std::string& confirm, Callback<bool> done);
  void OpenConfirm(const std::string& text, const std::string& confirm, const std::string& cancel,
                   Callback<bool> done);
  void OpenConfirmPrice(const std::string& currency, const std::string& price,
                        const std::string& title, const std::string& text, Callback<bool> done);
  // Answers with the label of the pressed button, or of the one at `cancelIndex`.
  void OpenSelectButtons(const std::string& text, const std::vector<std::string>& buttons,
                         Callback<std::string> done, int cancelIndex);
  // Answers the number, and whether the player confirmed it. A close and the no button answer the
  // number that it opened with, unconfirmed.
  void OpenInputNumber(const std::string& message, int defaultNumber, Callback<int, bool> done);
  void OpenInputText(const std::string& title, const std::string& message,
                     const std::string& defaultText, Callback<bool, std::string> done);

  // --- Accounts and options

  void OpenSelectLanguage(Callback<std::string> done);
  void OpenSelectAccount(bool isLoadGame, Callback<bool, AcccountLinkBenderType> done);
  void OpenOption();
  void OpenAccount();
  void OpenStaff();
  // Unstacked.
  void OpenTerms(bool isReadOnly, Callback<> done = {});
  // Locks; unstacked.
  void OpenNotice(std::vector<std::map<Enums::NoticeData, std::string>> notices, Callback<> done,
                  bool isForce);

  // --- Trips, pictures, the collection and puzzles

  void OpenTicketList();
  void OpenPackagePanel(SpritePtr ticketSprite, const Row& ticket, Callback<> done);
  // Locks.
  void OpenPicture(Callback<> done = {});
  void OpenFullScreenPicture(const PictureLayers& layers, const std::string& kind);
  void OpenCollectionPicture();
  void OpenCollectionPictureDetail(const std::string& groupID, const PictureLayers& layers);
  void OpenCollectionPictureExtention();
  void OpenCollectionPictureExtentionDetail(const std::string& pictureID,
                                            const PictureLayers& layers);
  void OpenExtentionPictureConfirm(SpritePtr preview, SpritePtr icon, const std::string& currency,
                                   const std::string& price, const std::string& name,
                                   const std::string& text1, const std::string& text2,
                                   Callback<bool> done);
  void OpenExtentionPictureInfo(SpritePtr preview, SpritePtr icon, const std::string& currency,
                                const std::string& price, const std::string& name,
                                const std::string& text1, const std::string& text2,
                                Callback<> done);
  void OpenMailman();
  void OpenAchievements(Callback<> done);
  // These three lock, and are unstacked.
  void ShowFX_PuzzlePicture(const std::string& pieceID, int rewardItemID, int rewardItemCount,
                            Callback<> done);
  void ShowFX_ExtentionPicture(SpritePtr icon, const std::string& message, Callback<> done);
  void ShowFX_StartTrip(const std::vector<std::string>& itemIDs, Callback<> done);

  // --- The feed, mail, shops and stories

  void OpenSNSContentView(const std::string& contentID, Ref<UI_SNS_ContentSlot> tile);
  // Locks; unstacked.
  void OpenShareSNS(const std::string& text, const PictureLayers& layers, const std::string& kind);
  void OpenSNSFollower();
  void OpenSNSMyInfo(bool reOpenSNS);
  void OpenSNSEventList(const std::string& catID);
  void OpenSNSContentCount();
  // A store that is already open turns to that tab.
  void OpenStore(Enums::StoreType type);
  void OpenLesserShop(Callback<> done);
  void OpenMailBox();
  void OpenMailBoxInfo(Ref<UI_MailBox_Slot> mail, Callback<bool> done);
  // Both lock, and are unstacked.
  void OpenNovel(const std::string& eventID, bool isAdBanner, bool isReplay, bool isSkip,
                 Callback<> done);
  void OpenNovel(const std::string& table, const std::string& key, bool isAdBanner,
                 Callback<> done);

  // --- Home, rooms and items

  void OpenMainMenu(Callback<> done);
  void OpenTownFrameList(Callback<> done);
  void OpenItemInventory(bool isOnlyDecomposite);
  void OpenItemSelect(const std::string& text, int selectCount, bool isOnlyDecomposite,
                      Callback<int> done);
  // The type is a std::string: a bare literal would choose the overload above.
  void OpenItemSelect(const std::string& text, int selectCount, const std::string& itemType,
                      Callback<int> done);
  void OpenItemInfo(bool isSell, int itemID, Callback<bool> done);
  void OpenItemSell(int itemID, Callback<bool, int, int> done);
  void OpenItemSell(const RoomItemInfo& item, Callback<bool, int> done);
  void OpenItemBuy(const RoomItemInfo& item, const std::string& message, Callback<int> done);
  void OpenItemTrade(int itemID, Callback<bool> done);
  void OpenItemTrade(const RoomItemInfo& item, Callback<bool> done);
  void OpenRoomItemInfo(const RoomItemInfo& item, Callback<> done, Callback<RoomItemInfo> install);
  void OpenRoomItemDetail(const RoomItemInfo& item);
  void OpenRoomEditor();
  // Closes every window, and opens the editor with the item taken out for placing.
  void OpenRoomInstallDirect(RoomItemInfo item);
  Ref<Window> OpenRoomInventory();
  Ref<Window> OpenRoomStore();
  void OpenRoomRecipe();
  void OpenRoomRecipeInfo(const Row& recipe, Callback<bool, Row> done);
  void OpenRoomPreview(const RoomItemInfo& item);
  void OpenRoomRandomRecipe();
  void OpenCarpenter();
  // Locks.
  void OpenResultItemCarpenter(const std::string& text, const RoomItemInfo& item, bool isRandom,
                               Callback<> done);
  // Unstacked.
  void ShowFX_CatTalk(Vec2 worldPosition);

 private:
  // Builds the layout and pushes its window.
  template <typename T = Window>
  Ref<T> Push(std::string_view layout) {
    const Ref<T> window = Instantiate<T>(layout);
    PushWindowExternal(*window);
    return window;
  }
  // Turns the back key off, and answers the completion that turns it on again.
  Callback<> LockBackKey();

  void OnCreate() override;
  void OnFrame() override;
  void OnBackKey();
  void OpenQuitDialog();
  void OnQuitAnswer(const std::string& label);

  static inline Ref<Interface_Manager> instance_;

  Ref<Node> UI_Loading_;
  std::vector<Ref<Window>> stack_;
  // The back key was handled less than half a second ago.
  bool isBackKey_ = false;
  Ref<Window> quitWindow_;
  Ref<UICheckMail> mailButton_;
};

inline Interface_Manager& Ui() { return Interface_Manager::Instance(); }

}  // namespace plumtail
