#pragma once

#include <string>

#include "ui/window.h"

namespace plumtail {

class Row;

// One cat's stories: those seen can be watched again, and the others say how to find them.
class UI_SNS_EventList final : public Window {
 public:
  void ShowEventList(const std::string& catID);

 private:
  void OnCreate() override;
  void AddSlot(const Row& story, bool is_locked);
  static void OnClick_ShowNovel(const std::string& eventID);
  static void OnClick_Locked(const std::string& eventID);
};

}  // namespace plumtail
