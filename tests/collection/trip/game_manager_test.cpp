#include "net/gateway/http_manager.h"
#include "support/home_test.h"

namespace plumtail {
namespace {

class GameManagerTest : public HomeTest {};

TEST_F(GameManagerTest, ComingBackDuringARestartAsksTheServerNothing) {
  ExpectLoggedError("a garbled answer");
  HttpManager::Instance()->Unhandled_ErrorCallBack("a garbled answer", nullptr);
  // The restart drops the gateway at the end of this frame, and starts in the next.
  player.Tap("SystemUI_SelectButtons/Button0");
  ASSERT_FALSE(HttpManager::IsReady());
  player.Skip(60);
  player.UntilScene("Update");
}

}  // namespace
}  // namespace plumtail
