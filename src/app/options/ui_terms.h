#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace plumtail {

// One line of the terms. In a layout: text-key, url-key, and for a consent to notifications, which
// the player may refuse, push="day" or "night".
class UI_Terms_Slot final : public Component {
 public:
  // A disabled line only opens its page.
  void InitSlot(bool isSet, bool isDisable);
  void Set() { Agree(true); }
  // Whether the line lets the window close.
  bool Get() const { return isPush_ || isRead_; }

 private:
  void Configure(const LayoutElement& element) override;
  void OnCreate() override;
  void OnClick_Terms();
  void Agree(bool agreed);
  void OpenPage() const;

  std::string urlKey_;
  std::string textKey_;
  bool isPush_ = false;
  Enums::FCM pushType_ = Enums::FCM::day;
  bool isRead_ = false;
};

// The terms, to read or to agree to. It is not on the window stack: only its close button ends it.
class UI_Terms final : public Component {
 public:
  void ShowTerms(bool isReadOnly, Callback<> done);

 private:
  void OnCreate() override;
  void OnClick_AllAgree();
  void OnClick_Close();

  std::vector<Ref<UI_Terms_Slot>> slots_;
  Callback<> resultHanlder_;
};

}  // namespace plumtail
