#pragma once

#include <optional>

#include "net/gateway/http_manager.h"
#include "support/map_test.h"
#include "support/scripted_server.h"
#include "ui/interface_manager.h"

namespace plumtail {

// The home scene, for tests that need the server to refuse or to be late.
class CollectingTest : public MapTest {
 protected:
  explicit CollectingTest(std::string_view account = "settled") : MapTest(account) {
    player.Wait(1);
  }

  // From now on the game talks to this server.
  ScriptedServer& Scripted() {
    if (server_) return *server_;
    main.GameServerURL = server_.emplace().Address();
    HttpManager::Instance()->Initialize(3);
    HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
    return *server_;
  }

  // The server accepts the next request, but only once CloseBeforeTheAnswer has closed the window.
  template <typename Response>
  void AnswerLate(const Response& response = {}) {
    ScriptedServer::Reply reply = Scripted().ReplyWith(response);
    reply.held = true;
    Scripted().Script({reply});
    patience_ = std::exchange(player.patience, {});
  }
  void CloseBeforeTheAnswer() {
    player.Wait(0.2);
    Scripted().AwaitPosts(1);
    Ui().CloseWindowStep(true);
    player.Wait(0.2);
    player.patience = patience_;
    Scripted().Release();
  }

  // Waits for the dialog with that text, and closes it.
  void Dismiss(std::string_view text) {
    player.Until("TextDialogue", text);
    player.Tap("ButtonOk");
  }

 private:
  std::optional<ScriptedServer> server_;
  std::chrono::milliseconds patience_{};
};

}  // namespace plumtail
