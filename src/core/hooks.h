#pragma once

#include <functional>
#include <string>

#include "base/date_time.h"

// The calls that core/ makes into the folders above it. main/ connects them; one that is not
// connected is skipped.
namespace plumtail::hooks {

// Asks the game server for its time. The answer may never come.
inline std::function<void(std::function<void(DateTime)> on_time)> ask_server_time;

// Shows or hides the loading cover.
inline std::function<void(bool shown)> show_loading;

// The version that the list of what has arrived gives a downloaded bundle; empty when it names
// none.
inline std::function<std::string(const std::string& file)> bundle_version;

// A downloaded bundle failed its check as it was opened: the list of what has arrived forgets it,
// so that the next start fetches it again.
inline std::function<void(const std::string& file)> forget_bundle;

// Opens a plain message dialog.
inline std::function<void(const std::string& text)> open_dialogue;

// The player has come back: the home scene, when it is up, looks for news on the server. Answers
// whether it was up.
inline std::function<bool()> check_game_value_on_server;

}  // namespace plumtail::hooks
