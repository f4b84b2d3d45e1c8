/*
 * Runs an HTTP server on a thread of its own and gives the fixtures short ways to start the game
 * against it. A request goes to Answer, which notes it, waits while its name is stalled, and then
 * looks in the test's changes before the packed files. The test's thread and the server's handlers
 * share the changes, the stalled name and the request record, all under one lock.
 */
#include "app/start_up_test.h"

#include <httplib.h>

#include "base/text.h"
#include "engine/os/desktop.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

std::optional<std::string> PackedFile(const std::string& name) {
  return ReadFile(InstallFolder() / "server" / "resources" / name);
}

}  // namespace

ResourceServer::ResourceServer() : server_(std::make_unique<httplib::Server>()) {
  server_->set_tcp_nodelay(true);
  // A connection that the client kept open would hold up the stop until it timed out.
  server_->set_keep_alive_max_count(1);
  server_->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> bytes = Answer(request.matches[1]);
    response.status = bytes ? 200 : 404;
    response.set_content(bytes.value_or(""), "application/octet-stream");
  });
  // Binding comes before the thread starts, so the port the system picked is already part of the
  // address. The loop below then holds the constructor until the server runs.
  address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

ResourceServer::~ResourceServer() {
  // A handler still waiting in Answer would never return, and the join below would wait for it
  // forever.
  Stall("");
  server_->stop();
  listener_.join();
}

std::optional<std::string> ResourceServer::Answer(const std::string& name) {
  std::unique_lock guard(lock_);
  // Noted before the wait, so a stalled request counts as asked for. The wait gives up the lock,
  // which lets the test call Put or Stall meanwhile.
  requests_.push_back(Path(name).filename());
  changed_.wait(guard, [&] { return name != stalled_; });
  // An entry without bytes counts too: it hides the packed file and becomes a 404.
  if (changes_.contains(name)) return changes_.at(name);
  // The publisher's games and ad settings, as the game's own server gives them.
  if (name == "ads/") {
    const auto list = ReadFile(InstallFolder() / "server" / "ads.json");
    return list ? std::optional(Replace(*list, "{address}", address_)) : std::nullopt;
  }
  return PackedFile(name);
}

std::string ResourceServer::File(const std::string& name) const {
  const std::lock_guard guard(lock_);
  // Throws for a file that was taken away or never existed.
  return (changes_.contains(name) ? changes_.at(name) : PackedFile(name)).value();
}

void ResourceServer::Put(const std::string& name, std::optional<std::string> bytes) {
  const std::lock_guard guard(lock_);
  changes_[name] = std::move(bytes);
}

void ResourceServer::Edit(const std::string& name, std::string_view from, std::string_view to) {
  // File and Put each take the lock, which is not recursive, so Edit must not hold it itself.
  const std::string text = File(name);
  ASSERT_THAT(text, testing::HasSubstr(from));
  Put(name, Replace(text, from, to));
}

void ResourceServer::Stall(std::string name) {
  const std::lock_guard guard(lock_);
  stalled_ = std::move(name);
  changed_.notify_all();
}

std::vector<std::string> ResourceServer::TakeRequests(std::string_view ending) {
  const std::lock_guard guard(lock_);
  // Names with other endings are dropped for good, so a second call with another ending finds
  // nothing older.
  std::erase_if(requests_, [ending](const std::string& name) { return !name.ends_with(ending); });
  return std::exchange(requests_, {});
}

StartUpTest::StartUpTest(std::string game_server)
    : PlayTest({.language = "English",
                .game_server = std::move(game_server),
                .resource_server = resources.Address()}) {}

Path StartUpTest::DataFile(std::string_view name) { return Engine::Get().DataFolder() / name; }

void StartUpTest::Launch() {
  player.Start();
  player.GoToTitle();
}

void StartUpTest::Restart() {
  RestartClient();
  player.GoToTitle();
}

void StartUpTest::Confirm(std::string_view text) {
  player.Until("TextDialogue", text);
  player.Tap(player.Sees("SystemUI_SelectButtons") ? "Button0" : "ButtonOk");
}

void PressBack(Player& player) {
  player.Wait(0.6);
  player.Back();
}

std::string LastLink() {
  // Each entry is a command with its arguments, and the link is the last argument of the latest
  // one.
  const auto& started = Desktop::Get().started;
  return started.empty() ? "" : started.back().back();
}

}  // namespace plumtail
