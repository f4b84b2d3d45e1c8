/*
 * Gives layouts ready-made behaviour without screen code: hiding, texts, sounds, message
 * forwarding and tweens. Configure reads the attributes into members or message handlers, and the
 * later start, enable and disable hooks or incoming messages act on them.
 */
#include "ui/effects/layout_helpers.h"

#include "core/data/lookups.h"
#include "core/sound/sound_system.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"

namespace plumtail {

void UIAnimatorSelfDisable::OnCreate() {
  Handle("DestroySelf", [this] { DestroySelf(); });
  Handle("DisableSelf", [this] { DisableSelf(); });
}

void UIAnimatorSelfDisable::DisableSelf() {
  // Stopped before hiding, so that no tween is left running on the hidden node.
  StopTweens(Owner());
  SetActive(false);
}

void UIFontChanger::Configure(const LayoutElement& element) {
  isDeviceOnly_ = element.Flag("device-only");
  TextDB_ID_ = element.Text("text-id");
  TextDB_ID_Android_ = element.Text("text-id-android");
}

void UIFontChanger::OnStart() {
  // An ID without a row gives null, and the label then keeps the text it already has.
  const std::string* text = Db().DB_TextByID.Find(isDeviceOnly_ ? TextDB_ID_Android_ : TextDB_ID_);
  if (text) Owner().Require<Label>()->SetText(*text);
}

void UIPlaySound::Configure(const LayoutElement& element) {
  soundName_ = element.Text("sound");
  soundName2_ = element.Text("sound2");
  plays_on_start_ = element.Flag("sound-on-start");
  plays2_on_start_ = element.Flag("sound2-on-start");
  Handle("OnPlaySound", [this] { OnPlaySound(); });
  Handle("OnPlaySound2", [this] { OnPlaySound2(); });
}

void UIPlaySound::OnStart() {
  if (plays_on_start_) OnPlaySound();
  if (plays2_on_start_) OnPlaySound2();
}

void UIPlaySound::OnPlaySound() { PlaySE(soundName_); }

void UIPlaySound::OnPlaySound2() { PlaySE(soundName2_); }

void UISendMessage::Configure(const LayoutElement& element) {
  // Each suffix ties three names together: for "2", the message SendMessageOnComplete2 sends
  // `call2` to `target2`. Handlers are registered whether or not the attributes lead anywhere; a
  // bad pair shows up only when its message arrives.
  for (const std::string number : {"", "2", "3"}) {
    Handle("SendMessageOnComplete" + number,
           [this, target = element.Text("target" + number),
            method = element.Text("call" + number)] { Forward(target, method); });
  }
}

void UISendMessage::Forward(const std::string& target, const std::string& method) {
  // Looked up anew for each message, so the target may be created after Configure has run. A
  // missing node and a node that does not take the message both throw.
  const Ref<Node> node = FindInScene(target);
  if (node && node->Send(method)) return;
  throw std::runtime_error("No node \"" + target + "\" handles \"" + method + "\"");
}

void UITweenAnimation::Configure(const LayoutElement& element) {
  // The cast needs these choices in the order of Type, and those of `loop` in the order of Loop.
  tweenType_ = static_cast<Type>(element.Choice("tween", {"move", "scale"}));
  vector_ = element.Pair("to");
  tween_ = {element.Number("seconds"), ParseEase(element.Text("ease", "out-expo")),
            static_cast<Loop>(element.Choice("loop", {"none", "repeat", "ping-pong"}))};
}

void UITweenAnimation::OnEnable() {
  // Saved before the tween starts, because OnDisable restores these values; otherwise each showing
  // would begin where the last one was interrupted.
  pos_ = Owner().Position();
  size_ = Owner().scale;
  if (tweenType_ == Type::Scale) {
    ScaleTo(Owner(), vector_, tween_);
  } else {
    MoveTo(Owner(), vector_, tween_);
  }
}

void UITweenAnimation::OnDisable() {
  // The tween has to stop first, or it could overwrite the restored position and scale.
  StopTweens(Owner());
  Owner().SetPosition(pos_);
  Owner().scale = size_;
}

}  // namespace plumtail
