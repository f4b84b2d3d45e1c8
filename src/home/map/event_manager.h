#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plumtail {

// Finds the story that a cat has waiting for the player.
class Event_Manager final : public Component {
 public:
  // Whether the cat has an unseen event whose condition holds.
  bool CheckCatEvent(std::string_view catID);
  // The first such event of the last check that found one.
  const std::string& GetRunEventID() const { return nowRunEventID_; }

 private:
  std::string nowRunEventID_;
};

}  // namespace plumtail
