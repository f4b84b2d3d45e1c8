#pragma once

#include <string_view>
#include <vector>

#include "app/notice/check_notice.h"
#include "ui/window.h"

namespace plumtail {

// The main menu: the way to the books, the achievements, the options and the pages on the web.
class UI_Menu final : public Window {
 public:
  // `closed` runs when the menu closes.
  void ShowMenu(Callback<> closed);
  void OnClick_Menu(std::string_view name);
  void CheckTrophyIcon();
  void DestoryUI() override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void HideEntries(std::string_view tag);

  Callback<> resultHanlder_;
  std::vector<Notice> noticeData_;
};

}  // namespace plumtail
