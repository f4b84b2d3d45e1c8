#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plumtail {

// Plays the keyframe clips of a layout's <animator> on its node and the nodes below it, one clip
// at a time. A clip's events are sent upwards from the node as messages.
class Animator final : public Component {
 public:
  // Plays the clip of that name from its beginning.
  void Trigger(const std::string& clip);
  // Plays the flag's "on" or "off" clip when its value changes.
  void SetFlag(const std::string& flag, bool value);

  // Empty once a clip has run out with none to follow it.
  const std::string& Playing() const { return playing_; }

 private:
  struct Event {
    float time;
    std::string message;
    std::string argument;
  };
  struct Clip {
    float seconds = 0;
    std::string next;
    // Moves only at the clock's steps of that rate; 0 with every frame.
    float steps_a_second = 0;
    std::vector<std::function<void(float time)>> tracks;
    std::vector<Event> events;
  };
  struct Flag {
    std::string on;
    std::string off;
    bool value = false;
  };

  void Configure(const LayoutElement& element) override;
  void OnEnable() override;
  void OnFrame() override;
  Clip ReadClip(const LayoutElement& element) const;

  std::map<std::string, Clip> clips_;
  std::map<std::string, Flag> flags_;
  std::string first_clip_;
  std::string playing_;
  float time_ = 0;
  size_t next_event_ = 0;
  int triggers_ = 0;
};

}  // namespace plumtail
