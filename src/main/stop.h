#pragma once

#include <exception>
#include <functional>
#include <ostream>
#include <string>

namespace plumtail {

// The last word of a game that an error stops: its one line on the terminal, and, since a game
// started from the desktop's menu has no terminal, the same line in a message box wherever there
// is a desktop to show it on. `show_box` shows one. Answers the exit status: 2 for a bad option,
// setting or data folder, 1 for anything else.
int Stopped(const std::exception& error, std::ostream& terminal,
            const std::function<void(const std::string&)>& show_box);

}  // namespace plumtail
