#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/play_test.h"

namespace httplib {
class Server;
}

namespace plumtail {

// A resource server on loopback. It starts with the game's own files, which the test can change.
class ResourceServer {
 public:
  static constexpr char kBundles[] = "Android/current/";

  ResourceServer();
  ~ResourceServer();

  const std::string& Address() const { return address_; }

  std::string File(const std::string& name) const;
  // None takes the file away.
  void Put(const std::string& name, std::optional<std::string> bytes);
  void Edit(const std::string& name, std::string_view from, std::string_view to);
  // Requests for that file get no answer until another name is given.
  void Stall(std::string name);

  // The names that end so, of the files asked for since the last call, without their folders.
  std::vector<std::string> TakeRequests(std::string_view ending);

 private:
  std::optional<std::string> Answer(const std::string& name);

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::map<std::string, std::optional<std::string>> changes_;
  std::string stalled_;
  std::vector<std::string> requests_;
  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  std::thread listener_;
};

// A base, so that the server is there before the game.
struct WithResourceServer {
  ResourceServer resources;
};

// A game that has not started yet, with a resource server of the test's own.
class StartUpTest : protected WithResourceServer, public PlayTest {
 protected:
  explicit StartUpTest(std::string game_server = "");

  static Path DataFile(std::string_view name);

  // Both end at the title.
  void Launch();
  void Restart();

  // Waits for a dialog that says this, and presses its first button.
  void Confirm(std::string_view text);
};

// Waits out the back key's rest, and presses it.
void PressBack(Player& player);

// What was last handed to the desktop's browser.
std::string LastLink();

}  // namespace plumtail
