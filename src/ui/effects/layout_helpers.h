#pragma once

#include <string>

#include "engine/scene/component.h"

// Small components that a layout sets up by attributes, and that its buttons and animations call
// by message, with no code of the screen's own.
namespace plumtail {

// Shows or hides its node "LoadingPanel".
class MainUI_Manager final : public Component {
 public:
  void ShowLoading(bool show) { Find("LoadingPanel")->SetActive(show); }
};

// Messages: "DestroySelf", "DisableSelf".
class UIAnimatorSelfDisable final : public Component {
 public:
  void DestroySelf() { Destroy(); }
  void DisableSelf();

 private:
  void OnCreate() override;
};

// Gives a text the words of `text-id` when it starts, if the text table has them by then. With
// `device-only` it takes `text-id-android` instead. One typeface serves every language, so it
// has no font to change.
class UIFontChanger final : public Component {
 private:
  void Configure(const LayoutElement& element) override;
  void OnStart() override;

  bool isDeviceOnly_ = false;
  std::string TextDB_ID_;
  std::string TextDB_ID_Android_;
};

// Attributes: `sound`, `sound2`, `sound-on-start`, `sound2-on-start`. Messages: "OnPlaySound",
// "OnPlaySound2".
class UIPlaySound final : public Component {
 public:
  void OnPlaySound();
  void OnPlaySound2();

 private:
  void Configure(const LayoutElement& element) override;
  void OnStart() override;

  std::string soundName_;
  std::string soundName2_;
  bool plays_on_start_ = false;
  bool plays2_on_start_ = false;
};

// Turns the message "SendMessageOnComplete" into the message `call` for the node `target`, and
// likewise with a 2 or a 3 after each of the three names.
class UISendMessage final : public Component {
 private:
  void Configure(const LayoutElement& element) override;
  void Forward(const std::string& target, const std::string& method);
};

// Moves or scales (`tween`) its node `to` a value over `seconds`, with `ease` and `loop`, whenever
// it is shown, and puts it back when it is hidden.
class UITweenAnimation final : public Component {
 private:
  enum class Type { Move, Scale };

  void Configure(const LayoutElement& element) override;
  void OnEnable() override;
  void OnDisable() override;

  Type tweenType_ = Type::Move;
  Vec2 vector_{};
  Tween tween_;
  Vec2 pos_{};
  Vec2 size_{};
};

}  // namespace plumtail
