#pragma once

#include "net/gateway/http_manager.h"
#include "support/core_test.h"
#include "support/scripted_server.h"

namespace plumtail {

// A game with its tables, its dialogs and a gateway.
class NetTest : public CoreTest {
 protected:
  static constexpr char kFailureDialog[] = "SystemUI_SelectButtons";
  static constexpr char kFailureButton[] = "SystemUI_SelectButtons/Button0";

  NetTest();

  void Connect(const std::string& address);

  // A handler for any call. It notes the outcome.
  auto Done() {
    return [this](bool ok, auto&&...) { outcomes.push_back(ok); };
  }
  // Runs frames until one more outcome is noted, and answers it.
  bool Outcome();
  // The values of the state that the server keeps too, as text to compare.
  std::string Snapshot() const;

  std::vector<bool> outcomes;
};

// The same, logged in to a server that does as it is told.
class ScriptedNetTest : public NetTest {
 protected:
  ScriptedNetTest();

  // Lets these POSTs, counted from 1, time out one after the other.
  void TimeOut(size_t first_post, size_t last_post);
  void ExpectDialog(std::string_view button);
  // Stops short of the frame that would build the scene.
  void ExpectRestart();

  ScriptedServer server;
};

}  // namespace plumtail
