/*
 * Reads the command line into Options and later lays those over the settings file. Parse records
 * what was asked for and leaves the rest at its default; ForEngine takes an empty string or path
 * to mean that the option was not given. Errors of the command line parser leave Parse as
 * SetupError.
 */
#include "main/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/languages.h"

namespace plumtail {
namespace {

std::string CheckAddress(std::string& address) {
  while (address.ends_with('/')) address.pop_back();
  const bool is_web = address.starts_with("http://") || address.starts_with("https://");
  return is_web ? "" : "an address starts with http:// or https://";
}

}  // namespace

std::optional<Options> Options::Parse(Program program, int argc, char** argv) {
  Options options;
  const CLI::Validator address(CheckAddress, "");
  CLI::App app(program == Program::Game ? "Plumtail, a cosy cat game"
                                        : "Plays Plumtail from a script or standard input");
  app.add_option("--language", options.language,
                 "The language to start in; by default the settings' start_language")
      ->check(CLI::IsMember(std::vector<std::string>(kLanguages.begin(), kLanguages.end())));
  // This is text for the help and sets nothing: data_folder stays empty here, and ForEngine then
  // uses DefaultDataFolder.
  const std::string data_default = program == Program::Game
                                       ? "$XDG_DATA_HOME/plumtail or ~/.local/share/plumtail"
                                       : "a fresh temporary folder";
  app.add_option("--data-dir", options.data_folder,
                 "Where the player's files are kept; by default " + data_default);
  app.add_option("--settings", options.settings_file, "Another settings file");
  app.add_option("--server", options.game_server, "The game server, in place of the local one")
      ->transform(address);
  app.add_option("--resources", options.resource_server,
                 "The resource server, when it is not the game server")
      ->transform(address);
  // The game does not know these options, so giving it --seed ends in SetupError.
  if (program == Program::Driver) {
    app.add_option("--seed", options.seed, "Where chance starts");
    app.add_option("script", options.script, "The script to play; by default standard input")
        ->check(CLI::ExistingFile);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so it has to be caught first, or asking for help would
    // count as a mistake.
    std::cout << app.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw SetupError(error.what());
  }
  return options;
}

EngineOptions Options::ForEngine() const {
  Settings settings = Settings::Load(settings_file);
  if (!language.empty()) settings.start_language = language;
  // Release and test get the same address, so the option holds for either kind of build.
  if (!game_server.empty()) settings.game_server_release = settings.game_server_test = game_server;
  // A game server given alone serves the resources too. A resource server given alone leaves the
  // game server as the settings have it.
  if (const auto& resources = resource_server.empty() ? game_server : resource_server;
      !resources.empty()) {
    settings.resource_server_release = settings.resource_server_test = resources;
  }
  return {settings, data_folder.empty() ? DefaultDataFolder() : data_folder, seed};
}

}  // namespace plumtail
