#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

// Asks a player who has collected enough pictures to rate the game.
class RateMyAppManager final : public Component {
 public:
  // Made on first use, and kept across scenes.
  static RateMyAppManager& Instance();

  // Opens the prompt if it is due.
  void CheckRateApp() const;

 private:
  static void TakeAnswer(const std::string& button);

  static inline Ref<RateMyAppManager> instance_;
};

}  // namespace plumtail
