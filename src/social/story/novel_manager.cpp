/*
 * Plays a story page by page and, at its end, opens the event that it belongs to. OpenNovel
 * creates the scene, StartNovel fetches the pages, LoadFigures loads their skeletons, and ShowPage
 * then types one page at a time. Next and skip both lead to StartClosing, from where the close,
 * the event's update and the result window follow one another through callbacks. Apart from a
 * teardown, these paths end in OnCompleteResultItem, which releases the game and calls the
 * handlers.
 */
#include "social/story/novel_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "core/data/lookups.h"
#include "core/files/public_system.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton_view.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_update_game_data.h"
#include "sdk/money/game_ad_manager.h"
#include "social/story/story_pages.h"
#include "ui/interface_manager.h"
#include "ui/views/reward_look.h"
#include "ui/views/typing_text.h"

namespace plumtail {
namespace {

constexpr TextId kKeepsake{"15"};

// Marks a cell without a value: an event without a reward, a page without a figure or, in
// "spine_skin", a title page.
constexpr std::string_view kNone = "-";
// The close is timed and not reported by the animator, so this must last as long as the "close"
// animation.
constexpr double kClosingSeconds = 0.5;

// The cell holds a word or an item's number. "heart" with a count of 5 gives {HEART, 0, 5}, and
// "102" with a count of 1 gives {CONSUMABLE_ITEM, 102, 1}.
RewardItem RewardOf(const Row& event) {
  const std::string& item = event["reward_item_id"];
  if (item == kNone) return {};
  const int32_t count = event.Int("reward_item_count");
  if (item == "heart") return {RewardTypes::HEART, 0, count};
  if (item == "cash") return {RewardTypes::STAR, 0, count};
  return {RewardTypes::CONSUMABLE_ITEM, event.Int("reward_item_id"), count};
}

}  // namespace

void Interface_Manager::OpenNovel(const std::string& eventID, bool isAdBanner, bool isReplay,
                                  bool isSkip, Callback<> done) {
  Instantiate<Novel_Manager>("NovelScene")
      ->StartNovel(eventID, isAdBanner, isReplay, isSkip, std::move(done), LockBackKey());
}

void Interface_Manager::OpenNovel(const std::string& table, const std::string& key, bool isAdBanner,
                                  Callback<> done) {
  // The empty event id makes OnCompleteCloseAnimation end the story without an event or a reward.
  Instantiate<Novel_Manager>("NovelScene")
      ->StartNovel("", table, key, isAdBanner, std::move(done), LockBackKey(), /*isSkip=*/false);
}

void Novel_Manager::OnCreate() {
  novelScene_ = Find<Animator>("novelScene");
  novelTitle_ = Find<Animator>("novelTitle");
  textTalk_ = Find<TypingText>("textTalk");
  textMessage_ = Find<TypingText>("textMessage");
  NextButton_ = Find("NextButton");
  // A tap anywhere hurries the typing along. A page that is all there waits for the next button.
  OnTap(*this, "Pages", [this] {
    if (PageText().IsTyping()) OnClick_Next();
  });
  OnTap(*this, "NextButton", [this] { OnClick_Next(); });
  OnTap(*this, "SkipButton", [this] { OnClick_Skip(); });
  Handle("OnCompleteNovelSceneShow", [this] { OnPageArrived(); });
  Handle("OnCompleteNovelTitleShow", [this] { OnPageArrived(); });
}

// A restart in the middle of a story must not leave the game waiting for its end.
void Novel_Manager::OnDestroy() {
  if (Stage::Get().IsTearingDown()) MainSystem::Instance().isNowRunEvent = false;
}

void Novel_Manager::StartNovel(const std::string& runEventID, bool isADBannerOnPrevScene,
                               bool isReplay, bool isSkip, Callback<> resultHandler,
                               Callback<> resultHandlerInterfaceManager) {
  Find("replayBackground")->SetActive(isReplay);
  const Row* event = Db().DB_EventByID.Find(runEventID);
  StartNovel(runEventID, event ? (*event)["novel_db_name"] : "", event ? (*event)["novel_key"] : "",
             isADBannerOnPrevScene, std::move(resultHandler),
             std::move(resultHandlerInterfaceManager), isSkip);
}

void Novel_Manager::StartNovel(const std::string& runEventID, const std::string& novelDB_name,
                               const std::string& novelDB_key, bool isADBannerOnPrevScene,
                               Callback<> resultHandler, Callback<> resultHandlerInterfaceManager,
                               bool isSkip) {
  Find("SkipButton")->SetActive(isSkip);
  MainSystem::Instance().isNowRunEvent = true;
  runEventID_ = runEventID;
  isADBannerOnPrevScene_ = isADBannerOnPrevScene;
  // The handlers are stored before the pages are looked up, because a story without pages ends
  // below by calling them.
  resultHandler_ = std::move(resultHandler);
  resultHandlerInterfaceManager_ = std::move(resultHandlerInterfaceManager);

  novelData_ = RowsInLanguage(novelDB_name, "novel_key", novelDB_key);
  if (novelData_.empty()) {
    LogWarning("The story \"{}\" of \"{}\" has no pages (event \"{}\")", novelDB_key, novelDB_name,
               runEventID);
    Ui().ShowLoading(false);
    return OnCompleteResultItem();
  }
  GameAdManager::Instance().RemoveBanner();
  LoadFigures();
}

void Novel_Manager::LoadFigures() {
  std::vector<std::string> loadAssetList;
  std::vector<std::string> files;
  for (const Row& page : novelData_) {
    const std::string& figure = page["spine_file"];
    // The map also drops duplicates: pages with "a", "-" and "a" ask for one bundle. The entry
    // stays empty until its skeleton arrives.
    if (figure == kNone || !spineAssetData_.try_emplace(figure).second) continue;
    loadAssetList.push_back(figure);
    files.push_back(Format("{0}.vireo3d", figure));
  }

  // The list is copied into the callback, which can run after this function has returned. Bundle i
  // is taken to belong to name i, so both lists must grow together.
  auto begin = Guard([this, loadAssetList](const std::vector<BundlePtr>& bundles) {
    for (size_t i = 0; i < bundles.size(); ++i) {
      if (!bundles[i]) continue;
      const std::string& figure = loadAssetList[i];
      spineAssetData_[figure] = bundles[i]->skeletons.Find(Format("{0}_SkeletonData", figure));
    }
    Ui().ShowLoading(false);
    PlaySE("bell");
    Find("Pages")->SetActive(true);
    ShowPage();
  });
  Ui().ShowLoading(true);
  PublicSystem::Instance().theAssetBundle->GetAssetBundles(std::move(files), begin);
}

void Novel_Manager::ShowPage() {
  const Row& page = novelData_[nowPage_];
  const bool is_scene = page["spine_skin"] != kNone;
  // A change between scene and title pages brings in the other animator, so the text waits for
  // OnPageArrived. Further pages of the same kind keep the flag and show their words at once.
  // PageText() depends on the new kind, so this must come before its use.
  if (std::exchange(nowTypeIsNovel_, is_scene) != is_scene) isAnimationEnd_ = false;
  novelScene_->SetActive(is_scene);
  novelTitle_->SetActive(!is_scene);
  if (is_scene) ShowSpeaker(page);

  NextButton_->SetActive(false);
  // Typing waits while the text is hidden, but a tap can still finish it.
  PageText().SetActive(isAnimationEnd_);
  PageText().Type(PageWords(page, "text"), [this] {
    PageText().SetActive(true);
    // A skip may start the close while the words are still being typed, and the button must then
    // stay hidden.
    NextButton_->SetActive(!isClose_);
  });
}

void Novel_Manager::ShowSpeaker(const Row& page) {
  Find("imageChair")->SetActive(page.Bool("use_table"));
  Find("imageTable")->SetActive(page.Bool("use_table"));
  Find<Label>("textName")->SetText(PageWords(page, "name"));

  SkeletonView& imageCat = *Find<SkeletonView>("imageCat");
  imageCat.SetSkeleton(spineAssetData_[page["spine_file"]]);
  imageCat.SetSkin(page["spine_skin"]);
  imageCat.Play(page["spine_ani"]);
  imageCat.Owner().scale.x = page.Bool("flip") ? -1 : 1;
}

void Novel_Manager::OnPageArrived() {
  isAnimationEnd_ = true;
  PageText().SetActive(true);
}

// While words are being typed this only completes them; the next call turns the page. On the last
// page, index 2 of 3, it closes the story instead.
void Novel_Manager::OnClick_Next() {
  if (isClose_) return;
  PlaySE("touch");
  if (PageText().IsTyping()) return PageText().Finish();
  if (nowPage_ + 1 == novelData_.size()) return StartClosing();
  ++nowPage_;
  ShowPage();
}

// A skipped story still goes through the close, so its event is opened and its reward given as if
// it had been read.
void Novel_Manager::OnClick_Skip() {
  if (isClose_) return;
  PlaySE("touch");
  StartClosing();
}

void Novel_Manager::StartClosing() {
  isClose_ = true;
  NextButton_->SetActive(false);
  Find("SkipButton")->SetActive(false);
  (nowTypeIsNovel_ ? novelScene_ : novelTitle_)->SetFlag("close", true);
  After(kClosingSeconds, [this] { OnCompleteCloseAnimation(); });
}

// An event that the player already has, as in a replay, ends here without a request, so its reward
// is not given twice.
void Novel_Manager::OnCompleteCloseAnimation() {
  if (runEventID_.empty()) return OnCompleteResultItem();
  const int event = ParseInt(runEventID_);
  if (MainSystem::Instance().EventInven.IsEnable(event)) return OnCompleteResultItem();

  rewardItem_ = RewardOf(Db().DB_EventByID[runEventID_]);
  Ui().ShowLoading(true);
  Ajax_UpdateGameData::UpdateEventInven(event, rewardItem_,
                                        Guard([this](bool ok) { OnCompleteEventOpen(ok); }));
}

void Novel_Manager::OnCompleteEventOpen(bool ok) {
  Ui().ShowLoading(false);
  const auto look = RewardLook::Of(rewardItem_.RewardType, rewardItem_.ItemId);
  if (!ok || !look) return OnCompleteResultItem();
  UI_Main_Top::Refresh();
  PlaySE("get_item");
  Ui().OpenResultItem(Text(kKeepsake, look->NameAndCount(rewardItem_.ItemCount)), look->icon,
                      look->is_rare, Guard([this] { OnCompleteResultItem(); }));
}

// The flag is cleared before the handlers run, so that a handler that starts another story does
// not have its flag wiped. Members are still read after Destroy(), which therefore must not free
// the object at once.
void Novel_Manager::OnCompleteResultItem() {
  MainSystem::Instance().isNowRunEvent = false;
  Destroy();
  Call(resultHandler_);
  Call(resultHandlerInterfaceManager_);
  if (isADBannerOnPrevScene_) GameAdManager::Instance().ShowBanner();
}

}  // namespace plumtail
