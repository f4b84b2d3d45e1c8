// Windows that are declared but not built yet. A real definition replaces the weak one here.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "base/log.h"
#include "core/player/room_item.h"
#include "ui/interface_manager.h"

namespace plumtail {

// A weak definition gives way to an ordinary one of the same member in another linked object file,
// so a window is added by defining it elsewhere with exactly this signature. An object inside a
// static library is not pulled in for that alone, because the weak definition already satisfies
// the linker. This is the one member here that calls its callback: done runs at once, and the
// caller carries on as after a finished check.
[[gnu::weak]] void Interface_Manager::CheckMail(Callback<> done) { Call(done); }
// Does nothing and logs nothing, so it can be called often without filling the log.
[[gnu::weak]] void Interface_Manager::DisableMailNewIcon() {}
// The pattern of the members below: the call shows nothing, logs its own name as a warning and
// returns at once. The game keeps running, and the log tells which window was asked for.
[[gnu::weak]] void Interface_Manager::OpenTicketList() {
  LogWarning("OpenTicketList has no window yet");
}
// The parameters keep their names although the body does not use them, which is why the warning
// about unused parameters is switched off above. The callback is dropped without being called, so
// what a caller has put in done does not run.
[[gnu::weak]] void Interface_Manager::OpenPackagePanel(SpritePtr ticketSprite, const Row& ticket,
                                                       Callback<> done) {
  LogWarning("OpenPackagePanel has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenPicture(Callback<> done) {
  LogWarning("OpenPicture has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenFullScreenPicture(const PictureLayers& layers,
                                                            const std::string& kind) {
  LogWarning("OpenFullScreenPicture has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenCollectionPicture() {
  LogWarning("OpenCollectionPicture has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenCollectionPictureDetail(const std::string& groupID,
                                                                  const PictureLayers& layers) {
  LogWarning("OpenCollectionPictureDetail has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenCollectionPictureExtention() {
  LogWarning("OpenCollectionPictureExtention has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenCollectionPictureExtentionDetail(
    const std::string& pictureID, const PictureLayers& layers) {
  LogWarning("OpenCollectionPictureExtentionDetail has no window yet");
}
// The caller gets no answer at all, which is not the same as false: code for a refusal inside done
// does not run either.
[[gnu::weak]] void Interface_Manager::OpenExtentionPictureConfirm(
    SpritePtr preview, SpritePtr icon, const std::string& currency, const std::string& price,
    const std::string& name, const std::string& text1, const std::string& text2,
    Callback<bool> done) {
  LogWarning("OpenExtentionPictureConfirm has no window yet");
}
// Unlike the confirm window, this one has a callback without a value, so a real definition reports
// that it is done and not a choice.
[[gnu::weak]] void Interface_Manager::OpenExtentionPictureInfo(
    SpritePtr preview, SpritePtr icon, const std::string& currency, const std::string& price,
    const std::string& name, const std::string& text1, const std::string& text2, Callback<> done) {
  LogWarning("OpenExtentionPictureInfo has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenMailman() { LogWarning("OpenMailman has no window yet"); }
[[gnu::weak]] void Interface_Manager::OpenAchievements(Callback<> done) {
  LogWarning("OpenAchievements has no window yet");
}
// An effect that is not played does not report its end either, so a reward or a next step chained
// behind done waits for a real definition.
[[gnu::weak]] void Interface_Manager::ShowFX_PuzzlePicture(const std::string& pieceID,
                                                           int rewardItemID, int rewardItemCount,
                                                           Callback<> done) {
  LogWarning("ShowFX_PuzzlePicture has no window yet");
}
[[gnu::weak]] void Interface_Manager::ShowFX_ExtentionPicture(SpritePtr icon,
                                                              const std::string& message,
                                                              Callback<> done) {
  LogWarning("ShowFX_ExtentionPicture has no window yet");
}
// The item ids are not logged, and a step that is to follow the effect must not be taken as done
// when this call returns.
[[gnu::weak]] void Interface_Manager::ShowFX_StartTrip(const std::vector<std::string>& itemIDs,
                                                       Callback<> done) {
  LogWarning("ShowFX_StartTrip has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenSNSContentView(const std::string& contentID,
                                                         Ref<UI_SNS_ContentSlot> tile) {
  LogWarning("OpenSNSContentView has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenShareSNS(const std::string& text,
                                                   const PictureLayers& layers,
                                                   const std::string& kind) {
  LogWarning("OpenShareSNS has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenSNSFollower() {
  LogWarning("OpenSNSFollower has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenSNSMyInfo(bool reOpenSNS) {
  LogWarning("OpenSNSMyInfo has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenSNSEventList(const std::string& catID) {
  LogWarning("OpenSNSEventList has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenSNSContentCount() {
  LogWarning("OpenSNSContentCount has no window yet");
}
// The message is the same for every store type, so the log does not show which store was asked
// for.
[[gnu::weak]] void Interface_Manager::OpenStore(Enums::StoreType type) {
  LogWarning("OpenStore has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenLesserShop(Callback<> done) {
  LogWarning("OpenLesserShop has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenMailBox() { LogWarning("OpenMailBox has no window yet"); }
[[gnu::weak]] void Interface_Manager::OpenMailBoxInfo(Ref<UI_MailBox_Slot> mail,
                                                      Callback<bool> done) {
  LogWarning("OpenMailBoxInfo has no window yet");
}
// The two OpenNovel overloads are separate symbols. A real definition of one leaves the other as
// it is here, and as both log the same text, the warning does not tell which was called.
[[gnu::weak]] void Interface_Manager::OpenNovel(const std::string& eventID, bool isAdBanner,
                                                bool isReplay, bool isSkip, Callback<> done) {
  LogWarning("OpenNovel has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenNovel(const std::string& table, const std::string& key,
                                                bool isAdBanner, Callback<> done) {
  LogWarning("OpenNovel has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenMainMenu(Callback<> done) {
  LogWarning("OpenMainMenu has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenTownFrameList(Callback<> done) {
  LogWarning("OpenTownFrameList has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenItemInventory(bool isOnlyDecomposite) {
  LogWarning("OpenItemInventory has no window yet");
}
// The callback takes an int, and none is sent, not even 0.
[[gnu::weak]] void Interface_Manager::OpenItemSelect(const std::string& text, int selectCount,
                                                     bool isOnlyDecomposite, Callback<int> done) {
  LogWarning("OpenItemSelect has no window yet");
}
// Differs from the overload above in the third parameter alone. A string literal there would
// choose the bool version, since a pointer converts to bool by a built-in conversion, which C++
// prefers to building a std::string. Pass a std::string to reach this one.
[[gnu::weak]] void Interface_Manager::OpenItemSelect(const std::string& text, int selectCount,
                                                     const std::string& itemType,
                                                     Callback<int> done) {
  LogWarning("OpenItemSelect has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenItemInfo(bool isSell, int itemID, Callback<bool> done) {
  LogWarning("OpenItemInfo has no window yet");
}
// Takes an item by its id, and its callback carries a bool and two ints. The overload for a
// RoomItemInfo has one int fewer, so a handler written for one does not suit the other.
[[gnu::weak]] void Interface_Manager::OpenItemSell(int itemID, Callback<bool, int, int> done) {
  LogWarning("OpenItemSell has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenItemSell(const RoomItemInfo& item,
                                                   Callback<bool, int> done) {
  LogWarning("OpenItemSell has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenItemBuy(const RoomItemInfo& item,
                                                  const std::string& message, Callback<int> done) {
  LogWarning("OpenItemBuy has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenItemTrade(int itemID, Callback<bool> done) {
  LogWarning("OpenItemTrade has no window yet");
}
// Both OpenItemTrade overloads answer with a single bool, so only the first argument, an id or a
// RoomItemInfo, decides between them.
[[gnu::weak]] void Interface_Manager::OpenItemTrade(const RoomItemInfo& item, Callback<bool> done) {
  LogWarning("OpenItemTrade has no window yet");
}
// Has two callbacks, done and install, and calls neither, so nothing is installed through this
// call.
[[gnu::weak]] void Interface_Manager::OpenRoomItemInfo(const RoomItemInfo& item, Callback<> done,
                                                       Callback<RoomItemInfo> install) {
  LogWarning("OpenRoomItemInfo has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenRoomItemDetail(const RoomItemInfo& item) {
  LogWarning("OpenRoomItemDetail has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenRoomEditor() {
  LogWarning("OpenRoomEditor has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenRoomInstallDirect(RoomItemInfo item) {
  LogWarning("OpenRoomInstallDirect has no window yet");
}
// There is no window to hand back, so the result is an empty Ref. A caller has to test it before
// using it, for instance before waiting for the window to close.
[[gnu::weak]] Ref<Window> Interface_Manager::OpenRoomInventory() {
  LogWarning("OpenRoomInventory has no window yet");
  return nullptr;
}
// Answers with an empty Ref, as OpenRoomInventory does, and the same test is needed.
[[gnu::weak]] Ref<Window> Interface_Manager::OpenRoomStore() {
  LogWarning("OpenRoomStore has no window yet");
  return nullptr;
}
[[gnu::weak]] void Interface_Manager::OpenRoomRecipe() {
  LogWarning("OpenRoomRecipe has no window yet");
}
// The callback would carry a Row beside the bool. Neither arrives, so a caller must not count on a
// changed recipe after this call.
[[gnu::weak]] void Interface_Manager::OpenRoomRecipeInfo(const Row& recipe,
                                                         Callback<bool, Row> done) {
  LogWarning("OpenRoomRecipeInfo has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenRoomPreview(const RoomItemInfo& item) {
  LogWarning("OpenRoomPreview has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenRoomRandomRecipe() {
  LogWarning("OpenRoomRandomRecipe has no window yet");
}
[[gnu::weak]] void Interface_Manager::OpenCarpenter() {
  LogWarning("OpenCarpenter has no window yet");
}
// The result is only to be shown here: the item comes by const reference and is left as it was.
[[gnu::weak]] void Interface_Manager::OpenResultItemCarpenter(const std::string& text,
                                                              const RoomItemInfo& item,
                                                              bool isRandom, Callback<> done) {
  LogWarning("OpenResultItemCarpenter has no window yet");
}
// Takes no callback, so nothing waits for this effect, and the position is ignored.
[[gnu::weak]] void Interface_Manager::ShowFX_CatTalk(Vec2 worldPosition) {
  LogWarning("ShowFX_CatTalk has no window yet");
}

}  // namespace plumtail
