#include <benchmark/benchmark.h>

#include "drive/accounts.h"
#include "drive/login_loads.h"
#include "server/local_server.h"

namespace plumtail {
namespace {

// Over HTTP, with the client's own encoding and decoding.
void LoginLoadsOf200Posts(benchmark::State& state) {
  const TemporaryFolder folder;
  Settings settings = Settings::Load();
  const LocalServer server({settings, folder.Location()});
  settings.game_server_release = settings.game_server_test = server.Address();
  ServerClient client(settings, server.Address());
  client.identity = PrepareAccount("collector", settings);
  for (auto _ : state) state.counters["posts"] = LoginLoads{client}.feed.UserPostList.size();
}
BENCHMARK(LoginLoadsOf200Posts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void StartAndStopServer(benchmark::State& state) {
  const TemporaryFolder folder;
  const LocalServer::Options options{Settings::Load(), folder.Location()};
  for (auto _ : state) const LocalServer server(options);
}
BENCHMARK(StartAndStopServer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plumtail
