/*
 * Drops what has run out by the given time and restarts the daily counters.
 */
#include "server/player.h"

namespace plumtail::server {

bool Player::CatchUp(DateTime now) {
  bool changed = false;
  if (day != now.Date()) {
    day = now.Date();
    today = {};
    changed = true;
  }
  if (pass && pass->LastRewardDate <= now) {
    pass.reset();
    changed = true;
  }
  // The erasing stands left of the ||, since a true `changed` there would skip it.
  return std::erase_if(letters, [&](const Letter& letter) { return letter.expires <= now; }) > 0 ||
         changed;
}

}  // namespace plumtail::server
