/*
 * Gives a test a real local server, with its data in a temporary folder, and a client that is
 * already signed up. Time moves for the server as the test calls Skip, since the server reads the
 * fixture's clock. Requests go through Send when the response matters and through Try when the
 * result number does.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/login_loads.h"
#include "engine/clock.h"
#include "server/local_server.h"
#include "server/refusal.h"

namespace plumtail {

// A local server on a driven clock, and a new account on it.
class ServerTest : public testing::Test {
 protected:
  using Result = server::Result;

  ServerTest() { client.CreateAccount("Plum"); }

  // The server's own time.
  DateTime Now() const { return clock.UtcNow().AddHours(9); }
  void Skip(double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }
  ServerClient Stranger() const { return {settings, local_server.Address()}; }
  LoginLoads Load() { return {client}; }

  template <typename Request>
  ResponseOf<Request> Send(Request request = {}) {
    return client.Send(std::move(request));
  }
  template <typename Request>
  Result Try(Request request = {}) {
    return static_cast<Result>(client.Try(std::move(request)).ResultNumber);
  }
  void Give(std::vector<RewardItem> gifts) {
    Send<UserItemWithTypeAcquireRequest>({.RewardItemList = std::move(gifts)});
  }

  // The order of these members matters: the server uses the settings, the folder and the clock,
  // and the client needs the server's address. They are destroyed in reverse, so the client goes
  // before its server.
  const Settings settings = Settings::Load();
  const TemporaryFolder folder;
  // Starts at 10:00 UTC, so `Now` begins at 19:00 on the same day.
  DrivenClock clock{DateTime(2025, 3, 1, 10, 0, 0)};
  LocalServer local_server{{settings, folder.Location(), 0, [this] { return clock.UtcNow(); }}};
  ServerClient client = Stranger();
};

}  // namespace plumtail
