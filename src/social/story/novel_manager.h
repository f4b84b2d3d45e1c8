#pragma once

#include <map>
#include <string>

#include "core/data/row.h"
#include "engine/assets/bundle.h"
#include "engine/scene/component.h"
#include "schema/records.h"

namespace plumtail {

class Animator;
class TypingText;

// Plays a story: scene pages, on which a figure speaks, and title pages, which hold only words. The
// first time that an event's story is seen to its end, the event is opened and its reward given.
class Novel_Manager final : public Component {
 public:
  // An event's story.
  void StartNovel(const std::string& runEventID, bool isADBannerOnPrevScene, bool isReplay,
                  bool isSkip, Callback<> resultHandler, Callback<> resultHandlerInterfaceManager);
  // Any story. The event id may be empty. One without pages ends at once.
  void StartNovel(const std::string& runEventID, const std::string& novelDB_name,
                  const std::string& novelDB_key, bool isADBannerOnPrevScene,
                  Callback<> resultHandler, Callback<> resultHandlerInterfaceManager, bool isSkip);

  void OnClick_Next();
  void OnClick_Skip();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void LoadFigures();
  void ShowPage();
  void ShowSpeaker(const Row& page);
  void OnPageArrived();
  TypingText& PageText() const { return nowTypeIsNovel_ ? *textTalk_ : *textMessage_; }

  void StartClosing();
  void OnCompleteCloseAnimation();
  void OnCompleteEventOpen(bool ok);
  void OnCompleteResultItem();

  Ref<Animator> novelScene_;
  Ref<Animator> novelTitle_;
  Ref<TypingText> textTalk_;
  Ref<TypingText> textMessage_;
  Ref<Node> NextButton_;

  Callback<> resultHandler_;
  Callback<> resultHandlerInterfaceManager_;
  std::string runEventID_;
  RewardItem rewardItem_;
  Rows novelData_;
  // By the pages' "spine_file". Empty for a figure that did not load.
  std::map<std::string, SkeletonPtr> spineAssetData_;
  size_t nowPage_ = 0;
  bool isADBannerOnPrevScene_ = false;
  // The page is a scene page.
  bool nowTypeIsNovel_ = false;
  // The page has finished arriving, so its words may be typed.
  bool isAnimationEnd_ = false;
  bool isClose_ = false;
};

}  // namespace plumtail
