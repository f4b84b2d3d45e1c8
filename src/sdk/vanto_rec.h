#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// Starts the publisher's layer, the ads and the purchases. It stands in the first scene, by way of
// the layout "Publisher", and outlives it; a later copy destroys itself.
class VantoRec final : public Component {
 public:
  // Empty, with an error in the log, when no scene has held one.
  static Ref<VantoRec> Instance();

  // Opens the panel of recommended games.
  static void ShowVantoAd();
  // Also a message, for a button or an animation.
  static void ShowBanner();

 private:
  void OnCreate() override;
  // Counts this start, and on some of them shows that panel or asks for a rating.
  Routine TryRateStars();
  void OnGameRefocused();

  static inline Ref<VantoRec> _rec;
  bool isShownAd = false;
  int count = 0;
};

}  // namespace plumtail
