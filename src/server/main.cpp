/*
 * Runs the local server as a program: it reads the command line and the settings, serves until
 * SIGINT or SIGTERM, and turns a failure into a message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/local_server.h"

namespace {

using namespace plumtail;

constexpr int kBadSetup = 2;

void Serve(const LocalServer::Options& options) {
  // Blocked before the server's threads exist, so that only the wait below hears them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  const LocalServer server(options);
  // The flush lets a reader of the output learn the port, which may have been picked just now,
  // while the program waits.
  std::cout << "Serving at " << server.Address() << std::endl;
  int signal = 0;
  // The server's own threads answer meanwhile. Returning destroys the server, which stops it and
  // joins its listening thread.
  sigwait(&stop_signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  LocalServer::Options options{.data_folder = DefaultDataFolder()};
  Path settings_file = Settings::DefaultFile();
  CLI::App app("Plumtail's local game and resource server. It listens on loopback only.");
  app.add_option("--port", options.port, "The port; by default any free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.data_folder,
                 "The folder that holds server.db; by default the game's data folder");
  app.add_option("--settings", settings_file, "The settings file");
  try {
    app.parse(argc, argv);
    // Parsing comes first, as it may replace the path.
    options.settings = Settings::Load(settings_file);
    Serve(options);
    return 0;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception that is also a runtime_error, so the handler
    // below would report it as a failure.
    return app.exit(help);
  } catch (const std::runtime_error& error) {
    std::cerr << "plumtail-server: " << error.what() << '\n';
    return kBadSetup;
  }
}
