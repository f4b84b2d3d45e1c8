/*
 * Gives tests of the publisher's layer their shared steps, from logging in to damaging input. Spy
 * and Break both register a handler through Bridge::Serve; Spy's records into the fixture's
 * calls_, Break's only throws. TimesLogged and Damaged use no fixture state.
 */
#include "sdk/sdk_test.h"

#include <random>

#include "base/text.h"
#include "net/calls/ajax_account.h"
#include "net/calls/ajax_user_data.h"

namespace plumtail {

void SdkTest::StartPublisher() {
  Instantiate("Publisher");
  player.Wait(0.1);
}

void SdkTest::LogIn() {
  Connect(Engine::Get().GetSettings().game_server_release);
  Ajax_Account::CreateAccount(AcccountLinkBenderType::NONE, "Mochi", {}, Done());
  // A failed ASSERT returns from LogIn alone; the test that called it goes on.
  ASSERT_TRUE(Outcome());
  HttpManager::Instance()->SetUserSessionInfo(main.Info.UserKey, main.Info.UUID);
  Ajax_UserData::LoginAccount(Done(), [] { FAIL(); });
  ASSERT_TRUE(Outcome());
}

const std::vector<Bridge::Arguments>& SdkTest::Spy(const char* service, const char* method,
                                                   BridgeValue result) {
  // A map keeps its elements in place as others are added, so the handler's reference and the
  // returned one last as long as the fixture.
  auto& calls = calls_[std::string(service) + method];
  Bridge::Get().Serve(service, method, [&calls, result](const Bridge::Arguments& arguments) {
    calls.push_back(arguments);
    return result;
  });
  return calls;
}

void SdkTest::Break(const char* service, const char* method) {
  Bridge::Get().Serve(service, method, [](const Bridge::Arguments&) -> BridgeValue {
    throw BridgeError("out of order");
  });
}

void SdkTest::Post(const char* node, const char* message, std::string text) {
  Stage::Get().Post(node, message, std::move(text));
  player.Step();
}

int TimesLogged(std::string_view text) {
  return std::ranges::count_if(LoggedLines(),
                               [&](const auto& line) { return Contains(line, text); });
}

std::vector<std::string> Damaged(const std::string& bytes, int mutations) {
  // The length is given because the leading \0 would otherwise end the text.
  constexpr std::string_view kTelling("\0\xFF\x7F\x80{}[],:\"-9e", 14);
  std::vector<std::string> copies;
  for (size_t length = 0; length < bytes.size(); ++length)
    copies.push_back(bytes.substr(0, length));
  std::mt19937 chance(7);
  for (int i = 0; i < mutations; ++i) {
    std::string& copy = copies.emplace_back(bytes);
    // Makes one to three writes: three for i = 5, from kTelling as i is odd; two for i = 4, of any
    // value. The bytes must not be empty, as the position is taken modulo their size.
    for (int change = 0; change <= i % 3; ++change) {
      const char byte = i % 2 ? kTelling[chance() % kTelling.size()] : static_cast<char>(chance());
      copy[chance() % copy.size()] = byte;
    }
  }
  return copies;
}

}  // namespace plumtail
