/*
 * Reports the error that ended the game and turns its type into the exit status.
 */
#include "main/stop.h"

#include "base/settings.h"
#include "engine/os/desktop.h"

namespace plumtail {

int Stopped(const std::exception& error, std::ostream& terminal,
            const std::function<void(const std::string&)>& show_box) {
  terminal << "plumtail: " << error.what() << std::endl;
  if (Desktop::IsNamed()) show_box(error.what());
  // The cast gives null for an error that is not a SetupError or derived from one, and so 1.
  return dynamic_cast<const SetupError*>(&error) ? 2 : 1;
}

}  // namespace plumtail
