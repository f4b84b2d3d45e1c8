#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace plumtail {

// What the command line asks for.
struct Options {
  Path settings_file = Settings::DefaultFile();
  Path data_folder;
  std::string language;
  std::string game_server;
  std::string resource_server;
  // The test driver's own.
  std::optional<uint64_t> seed;
  Path script;
  // The tests' own: a window on the desktop, with the driver's clock all the same.
  bool window = false;

  enum class Program { Game, Driver };

  // None after printing the help. Throws SetupError.
  static std::optional<Options> Parse(Program program, int argc, char** argv);

  // The settings file with these options laid over it. Throws SetupError.
  EngineOptions ForEngine() const;
};

}  // namespace plumtail
