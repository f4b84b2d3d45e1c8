#pragma once

#include <optional>
#include <vector>

#include "app/notice/check_notice.h"
#include "core/player/records.h"
#include "engine/assets/bitmap.h"

namespace plumtail {

// Where the save store keeps SaveNoticeData.
inline constexpr char kNoticeRecordKey[] = "SAVENOTICEDATA";

// Shows the notices one after another. A page whose image cannot be fetched is skipped.
class UI_Notice final : public Component {
 public:
  // Unless it is forced, it offers "not today", and closes at once on a day when that was ticked.
  void ShowNotice(std::vector<Notice> pages, Callback<> done, bool isForce);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnClick_Close();
  void OnClick_LinkButton();
  void OnClick_CheckNotToday();

  const std::string& Field(Enums::NoticeData key) const { return noticeData_[nowPage_].at(key); }
  bool IsTextPage() const { return Field(Enums::NoticeData::Type) == "text"; }
  void ShowPage();
  void ShowImage(std::optional<Bitmap> image);
  void ShowLoading(bool loading);
  void NextNotice();
  void DestoryUI();

  Ref<Node> buttonClose_;
  Callback<> resultHandler_;
  std::vector<Notice> noticeData_;
  size_t nowPage_ = 0;
  SaveNoticeData saveNoticeData_;
  bool isForce_ = false;
  bool isNotToday_ = false;
};

}  // namespace plumtail
