#include <benchmark/benchmark.h>

#include "drive/accounts.h"
#include "drive/login_loads.h"
#include "server/game_server.h"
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

// The same loads, with HTTP and the client left out: what the server itself does for them.
void ServerWorkOfLoginLoads(benchmark::State& state) {
  const TemporaryFolder folder;
  Settings settings = Settings::Load();
  AccountIdentity identity;
  {
    const LocalServer server({settings, folder.Location()});
    settings.game_server_release = settings.game_server_test = server.Address();
    identity = PrepareAccount("collector", settings);
  }
  server::GameServer game({settings, folder.Location()});
  ServerClient client(settings, "");
  client.identity = identity;
  std::vector<std::pair<std::string_view, std::string>> loads;
  [&]<typename... Requests>(TypeList<Requests...>) {
    (loads.emplace_back(Requests::PageName, client.Frame(Requests())), ...);
  }(TypeList<LoginRequest, UserDailyInitRequest, UserEventListRequest, UserItemInventoryRequest,
             UserPostListRequest, UserCatGoodWillRequest, UserPictureCollectionListRequest,
             UserHousePictureCollectionListRequest, UserCatHideAndSeekRequest,
             UserCollectionListRequest, UserPuzzlePieceListRequest, UserPuzzlePictureListRequest,
             UserTourListRequest, UserInteriorItemInventoryRequest, UserInteriorRoomRequest,
             UserDeviceMiscRegeditRequest>());
  for (auto _ : state) {
    for (const auto& [page, frame] : loads) benchmark::DoNotOptimize(game.Answer(page, frame));
  }
}
BENCHMARK(ServerWorkOfLoginLoads)->Unit(benchmark::kMillisecond)->Iterations(100);

void StartAndStopServer(benchmark::State& state) {
  const TemporaryFolder folder;
  const LocalServer::Options options{Settings::Load(), folder.Location()};
  for (auto _ : state) const LocalServer server(options);
}
BENCHMARK(StartAndStopServer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plumtail
