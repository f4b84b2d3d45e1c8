/*
 * Runs the game from the command line to its exit status: 0 after the help or a normal end,
 * otherwise what Stopped answers for the exception.
 */
#include <iostream>

#include "base/log.h"
#include "engine/os/desktop.h"
#include "main/game.h"
#include "main/options.h"
#include "main/stop.h"

int main(int argc, char** argv) {
  using namespace plumtail;
  try {
    const auto options = Options::Parse(Options::Program::Game, argc, argv);
    if (!options) return 0;
    // Declared before the game, so it is still in place while the game is destroyed.
    const StandardErrorToLog chatter;
    Game game(options->ForEngine());
    game.Start();
    Engine::Get().Run();
    return 0;
  } catch (const std::exception& error) {
    return Stopped(error, std::cerr, Desktop::ShowError);
  }
}
