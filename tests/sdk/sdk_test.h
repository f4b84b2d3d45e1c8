#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/os/bridge.h"
#include "net/net_test.h"

namespace plumtail {

// A game with its tables and dialogs, in which a test may start the publisher's layer.
class SdkTest : public NetTest {
 protected:
  static constexpr char kStore[] = "com.quillon.vireobridge.VireoBridge#instance";
  static constexpr char kAds[] =
      "com.quillon.tesseras_adsdk.tsradsdkvireobridge.VireoBridge#instance";
  static constexpr char kUtilities[] = "com.quillon.tsrjniutils.tsrcoreutils.TsrCoreUtils";

  void StartPublisher();
  // Makes an account on the local server.
  void LogIn();

  // Takes a method over from its stand-in. It answers `result`, and keeps each call's arguments.
  const std::vector<Bridge::Arguments>& Spy(const char* service, const char* method,
                                            BridgeValue result = {});
  static void Break(const char* service, const char* method);

  // Delivers a message as the phone would.
  void Post(const char* node, const char* message, std::string text = "");

 private:
  std::map<std::string, std::vector<Bridge::Arguments>> calls_;
};

int TimesLogged(std::string_view text);

// Every beginning of the bytes, and copies with a few bytes replaced. Always the same ones.
std::vector<std::string> Damaged(const std::string& bytes, int mutations = 400);

}  // namespace plumtail
