/*
 * Plays keyframed clips on a node and on the nodes its tracks target. Configure reads the clips
 * once and turns each track into a function of time. Trigger starts a clip, be it for a flag, the
 * start clip or the end of another, and OnFrame advances time_, runs the tracks, sends due events
 * and moves on to the next clip. playing_ is empty while nothing runs, and a change in triggers_
 * tells OnFrame that a handler has switched clips.
 */
#include "engine/motion/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/clock.h"
#include "engine/layout/layouts.h"
#include "engine/motion/keyframes.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"

namespace plumtail {
namespace {

using Track = std::function<void(float time)>;

// Positions are offsets from where the layout put the node.
std::function<void(Node&, float)> NumberSetter(std::string_view property, Vec2 rest) {
  if (property == "x") return [rest](Node& n, float v) { n.place.offset.x = rest.x + v; };
  if (property == "y") return [rest](Node& n, float v) { n.place.offset.y = rest.y + v; };
  if (property == "rotation") return [](Node& n, float v) { n.rotation = v; };
  if (property == "scale") return [](Node& n, float v) { n.scale = Vec2(v); };
  if (property == "scale-x") return [](Node& n, float v) { n.scale.x = v; };
  if (property == "scale-y") return [](Node& n, float v) { n.scale.y = v; };
  if (property == "opacity") return [](Node& n, float v) { n.opacity = v; };
  // Anything but exactly 0 switches the node on, so values between 0 and 1 count as on. ReadTrack
  // makes "step" the default ease here.
  if (property == "active") return [](Node& n, float v) { n.SetActive(v != 0); };
  throw FormatError(fmt::format("\"{}\" cannot be animated", property));
}

// The node's own image; for a mere group, those of its members.
std::vector<Ref<Image>> ImagesOf(const Node& node) {
  if (const Ref<Image> own = node.Get<Image>()) return {own};
  std::vector<Ref<Image>> images;
  // The search stops at a box and leaves its members out; ReadTrack colours the target's own box
  // through its fill.
  if (node.Get<Box>()) return images;
  for (const Ref<Node>& child : node.Children()) {
    std::ranges::copy(ImagesOf(*child), std::back_inserter(images));
  }
  return images;
}

// A clip that moves by whole pixels keeps the places of the nodes that it moves on them.
Track ReadTrack(const LayoutElement& element, Node& owner, bool whole_pixels) {
  const Ref<Node> node = element.Has("target") ? owner.Find(element.Text("target")) : owner;
  const std::string property = element.Text("property");
  if (whole_pixels && (property == "x" || property == "y")) node->on_whole_pixels = true;
  Keyframes keys(element.Text("keys"),
                 ParseEase(element.Text("ease", property == "active" ? "step" : "smooth")));

  if (property == "sprite") {
    std::vector<SpritePtr> sprites;
    for (const std::string& name : keys.Values())
      sprites.push_back(Layouts::Get().FindSprite(name));
    return [image = node->Require<Image>(), keys, sprites](float time) {
      // The earlier key's sprite holds until the next key, with no blending.
      if (image) image->SetSprite(sprites[keys.SpanAt(time).from]);
    };
  }
  if (property == "color") {
    std::vector<Color> colors;
    for (const std::string& name : keys.Values()) colors.push_back(Layouts::Get().ThemeColor(name));
    return [images = ImagesOf(*node), box = node->Get<Box>(), keys, colors](float time) {
      const Keyframes::Span span = keys.SpanAt(time);
      const Color color = colors[span.from].Toward(colors[span.to], span.share);
      for (const Ref<Image>& image : images) {
        if (image) image->tint = color;
      }
      if (box) box->SetFill(color);
    };
  }
  // Must come before the capture below copies the keys. Sprite and colour tracks do without it
  // because their keys are names.
  keys.ReadNumbers();
  return [node, keys, set = NumberSetter(property, node->place.offset)](float time) {
    if (node) set(*node, keys.NumberAt(time));
  };
}

}  // namespace

void Animator::Configure(const LayoutElement& element) {
  first_clip_ = element.Text("start");
  for (const LayoutElement& child : element.children) {
    if (child.tag == "flag") {
      flags_[child.Text("name")] = {child.Text("on"), child.Text("off")};
    } else {
      clips_[child.Text("name")] = ReadClip(child);
    }
    child.RequireAllRead();
  }
  element.RequireAllRead();
}

Animator::Clip Animator::ReadClip(const LayoutElement& element) const {
  // A looping clip names itself as its next, which is how OnFrame knows it. "next" is then not
  // read, so giving both is an error.
  Clip clip{element.Number("length"), element.Text(element.Flag("loop") ? "name" : "next"),
            element.Number("steps", 0)};
  const bool whole_pixels = element.Flag("whole-pixels");
  for (const LayoutElement& child : element.children) {
    if (child.tag == "event") {
      // OnFrame leaves the clip at its end, so a later event is pulled back to it: 0.8 in a clip
      // of 0.5 becomes 0.5.
      const float time = std::min(child.Number("time", clip.seconds), clip.seconds);
      clip.events.push_back({time, child.Text("send"), child.Text("argument")});
    } else {
      clip.tracks.push_back(ReadTrack(child, Owner(), whole_pixels));
    }
    child.RequireAllRead();
  }
  // OnFrame stops at the first event that is not yet due, so they must be in order; equal times
  // keep the order of the file.
  std::ranges::stable_sort(clip.events, {}, &Event::time);
  return clip;
}

void Animator::Trigger(const std::string& clip) {
  if (!clips_.contains(clip)) {
    throw std::runtime_error(fmt::format("{} has no clip \"{}\"", Owner().Path(), clip));
  }
  playing_ = clip;
  time_ = 0;
  next_event_ = 0;
  ++triggers_;
  // Shows the first pose at once instead of a frame later; events at time 0 wait for OnFrame.
  for (const auto& track : clips_.at(playing_).tracks) track(0);
}

void Animator::SetFlag(const std::string& flag, bool value) {
  const auto found = flags_.find(flag);
  if (found == flags_.end()) {
    throw std::runtime_error(fmt::format("{} has no flag \"{}\"", Owner().Path(), flag));
  }
  // Setting a flag to the value it already has does not restart its clip.
  if (std::exchange(found->second.value, value) == value) return;
  Trigger(value ? found->second.on : found->second.off);
}

// A clip that was triggered while the node was hidden, and has not begun, is still wanted.
void Animator::OnEnable() {
  if (!first_clip_.empty() && (playing_.empty() || time_ > 0)) Trigger(first_clip_);
}

void Animator::OnFrame() {
  if (playing_.empty()) return;
  const Clip& clip = clips_.at(playing_);
  time_ += Clock::Get().FrameSeconds();
  const bool loops = clip.next == playing_;
  // A clip that ends here is shown in its last pose even between steps; a looping one waits for
  // its step.
  if (Clock::Get().IsStep(clip.steps_a_second) || (time_ >= clip.seconds && !loops)) {
    for (const auto& track : clip.tracks) track(std::min(time_, clip.seconds));
  }

  // An event's handler may trigger another clip, which then takes over.
  const int triggers = triggers_;
  while (next_event_ < clip.events.size() && clip.events[next_event_].time <= time_) {
    // The index moves on before the event is sent, because a handler that triggers a clip resets
    // it to 0, and that must stand.
    const Event& event = clip.events[next_event_++];
    Owner().SendUpwards(event.message, event.argument);
    if (triggers_ != triggers) return;
  }
  if (time_ < clip.seconds) return;
  // A clip that steps goes round again without a frame of its own, at its next step.
  if (clip.steps_a_second > 0 && loops) {
    // Keeps the overshoot: 0.52 in a clip of 0.5 goes on from 0.02. A length of 0 would make fmod
    // give NaN.
    time_ = clip.seconds > 0 ? std::fmod(time_, clip.seconds) : 0;
    next_event_ = 0;
    return;
  }
  // A loop without steps starts over at 0 through Trigger and drops the overshoot.
  playing_.clear();
  if (!clip.next.empty()) Trigger(clip.next);
}

}  // namespace plumtail
