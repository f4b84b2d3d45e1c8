#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <latch>
#include <thread>

#include "against.h"
#include "drive/accounts.h"
#include "drive/login_loads.h"
#include "plain_server.h"
#include "server/game_server.h"
#include "server/local_server.h"

namespace plumtail {
namespace {

struct Load {
  std::string_view page;
  std::string frame;
};

// The sixteen requests of a login, framed for the client's account.
std::vector<Load> LoginLoadsOf(ServerClient& client) {
  std::vector<Load> loads;
  [&]<typename... Requests>(TypeList<Requests...>) {
    (loads.push_back({Requests::PageName, client.Frame(Requests())}), ...);
  }(TypeList<LoginRequest, UserDailyInitRequest, UserEventListRequest, UserItemInventoryRequest,
             UserPostListRequest, UserCatGoodWillRequest, UserPictureCollectionListRequest,
             UserHousePictureCollectionListRequest, UserCatHideAndSeekRequest,
             UserCollectionListRequest, UserPuzzlePieceListRequest, UserPuzzlePictureListRequest,
             UserTourListRequest, UserInteriorItemInventoryRequest, UserInteriorRoomRequest,
             UserDeviceMiscRegeditRequest>());
  return loads;
}

// Over HTTP, with the client's own encoding and decoding. A client that polls takes each answer as
// the game does: the HTTP client's worker thread drives the connection, and the caller looks for
// the answer; else the caller drives the connection itself while it waits, as tests and tools do.
void PlayLoginLoads(benchmark::State& state, bool polls) {
  const TemporaryFolder folder;
  Settings settings = Settings::Load();
  const LocalServer server({settings, folder.Location()});
  settings.game_server_release = settings.game_server_test = server.Address();
  ServerClient client(settings, server.Address());
  client.identity = PrepareAccount("collector", settings);
  client.polls = polls;
  for (auto _ : state) state.counters["posts"] = LoginLoads{client}.feed.UserPostList.size();
}

void LoginLoadsOf200Posts(benchmark::State& state) { PlayLoginLoads(state, false); }
BENCHMARK(LoginLoadsOf200Posts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void LoginLoadsThroughTheWorker(benchmark::State& state) { PlayLoginLoads(state, true); }
BENCHMARK(LoginLoadsThroughTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
[[maybe_unused]] const bool through_the_worker =
    bench::CompareWith("LoginLoadsThroughTheWorker", "PlainLoginLoadsOneHandle");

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
  const std::vector<Load> loads = LoginLoadsOf(client);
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

// Many games at once: each of 32 clients, with an account of its own, sends its login's loads
// round and round, 1,000 requests, each as soon as the one before is answered. The same load goes
// to two plain servers of the HTTP library that answer every request with one fixed reply: one
// that takes connections as the local server does, and one with the library's defaults, whose
// fourteen threads serve fourteen games at a time while the others wait, and whose backlog turns
// some away for a second. The three take turns, the order rotated from one turn to the next, so
// that the machine's own load and the heap weigh on all alike. Latencies are of whole exchanges,
// connection included, through the client library that the game uses.
constexpr int kGames = 32;
constexpr int kRequestsEach = 1000;
// The game gives up an attempt after that.
constexpr long kGamesTimeOutMs = 10'000;
constexpr double kSlowMs = 250;
// Each of the three servers comes first, second and last in two turns each.
constexpr int kTurns = 6;

enum class Connections { kKept, kFresh };

struct Tally {
  std::vector<double> ms;  // Of the requests answered.
  int failed = 0;
  double seconds = 0;  // From the first request to the last answer.
};

size_t KeepAnswer(char* bytes, size_t, size_t count, void* answer) {
  static_cast<std::string*>(answer)->append(bytes, count);
  return count;
}

Tally PlayAll(const std::string& address, const std::vector<std::vector<Load>>& games,
              Connections connections) {
  std::vector<Tally> tallies(games.size());
  std::latch ready(static_cast<ptrdiff_t>(games.size()) + 1);
  std::chrono::steady_clock::time_point began;
  {
    std::vector<std::jthread> players;
    for (size_t game = 0; game < games.size(); ++game) {
      players.emplace_back([&, game] {
        Tally& tally = tallies[game];
        const std::vector<Load>& loads = games[game];
        CURL* curl = curl_easy_init();
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
        std::string answer;
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepAnswer);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kGamesTimeOutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // As from a device of its own. From one address, 32,000 fresh connections in a few seconds
        // would take more than the system's ports, and each would wait for a port to come free.
        const std::string source = fmt::format("host!127.0.0.{}", game + 2);
        curl_easy_setopt(curl, CURLOPT_INTERFACE, source.c_str());
        const long fresh = connections == Connections::kFresh;
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, fresh);
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, fresh);
        tally.ms.reserve(kRequestsEach);
        ready.arrive_and_wait();
        for (int request = 0; request < kRequestsEach; ++request) {
          const Load& load = loads[static_cast<size_t>(request) % loads.size()];
          const std::string url = fmt::format("{}/{}", address, load.page);
          curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
          curl_easy_setopt(curl, CURLOPT_POSTFIELDS, load.frame.data());
          curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(load.frame)});
          answer.clear();
          const auto sent = std::chrono::steady_clock::now();
          const CURLcode outcome = curl_easy_perform(curl);
          const std::chrono::duration<double, std::milli> took =
              std::chrono::steady_clock::now() - sent;
          long status = 0;
          curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
          if (outcome == CURLE_OK && status == 200 && !answer.empty()) {
            tally.ms.push_back(took.count());
          } else {
            ++tally.failed;
          }
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
      });
    }
    ready.arrive_and_wait();
    began = std::chrono::steady_clock::now();
  }
  Tally all{.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()};
  for (Tally& tally : tallies) {
    all.ms.insert(all.ms.end(), tally.ms.begin(), tally.ms.end());
    all.failed += tally.failed;
  }
  std::ranges::sort(all.ms);
  return all;
}

double Quantile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
}

void Count(benchmark::State& state, const std::string& prefix, const Tally& tally) {
  state.counters[prefix + "p50_ms"] = Quantile(tally.ms, 0.5);
  state.counters[prefix + "p99_ms"] = Quantile(tally.ms, 0.99);
  state.counters[prefix + "max_ms"] = tally.ms.empty() ? 0 : tally.ms.back();
  state.counters[prefix + "slow"] =
      static_cast<double>(std::ranges::count_if(tally.ms, [](double ms) { return ms > kSlowMs; }));
  state.counters[prefix + "failed"] = tally.failed;
  state.counters[prefix + "per_s"] = static_cast<double>(tally.ms.size()) / tally.seconds;
}

double LoadAverage() {
  double minute = 0;
  if (FILE* file = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(file, "%lf", &minute) != 1) minute = 0;
    std::fclose(file);
  }
  return minute;
}

// Columns: the local server's p50, p99 and longest exchange over all the turns, how many took over
// 250 ms, how many failed and the answers a second; then the same for the plain server that takes
// connections as the local server does ("plain_") and for the one with the library's defaults
// ("default_"), the medians of the turns' ratios of the local server's p99 to each of theirs and of
// the first plain server's to the second's, and the machine's load average over the last minute,
// as the run began. The medians and the ranges of the ratios are printed before the row.
void ManyGames(benchmark::State& state, Connections connections) {
  const TemporaryFolder folder;
  Settings settings = Settings::Load();
  const LocalServer server({settings, folder.Location()});
  settings.game_server_release = settings.game_server_test = server.Address();
  std::vector<std::vector<Load>> games;
  for (int game = 0; game < kGames; ++game) {
    ServerClient client(settings, server.Address());
    client.identity = PrepareAccount("settled", settings);
    games.push_back(LoginLoadsOf(client));
  }
  const Load& login = games.front().front();
  const std::string reply =
      Fetch({fmt::format("{}/{}", server.Address(), login.page), login.frame}).body;
  const auto answer = [&reply](const std::string&) -> const std::string& { return reply; };
  const PlainServer plain(answer, PlainServer::Setup::kAsTheLocalServer);
  const PlainServer by_default(answer, PlainServer::Setup::kLibraryDefault);

  enum Side { kOurs, kPlain, kDefault, kSides };
  const std::array<std::string, kSides> addresses{server.Address(), plain.Address(),
                                                  by_default.Address()};
  const auto over = [](const Tally& ours, const Tally& anchor) {
    const double theirs = Quantile(anchor.ms, 0.99);
    return theirs > 0 ? Quantile(ours.ms, 0.99) / theirs : 0;
  };
  for (auto _ : state) {
    state.counters["load"] = LoadAverage();
    const std::string load_before = bench::LoadAverage();
    std::array<Tally, kSides> all;
    std::vector<double> over_plain, over_default, plain_over_default;
    for (int turn = 0; turn < kTurns; ++turn) {
      std::array<Tally, kSides> tallies;
      for (int place = 0; place < kSides; ++place) {
        const int side = (place + turn) % kSides;
        tallies[side] = PlayAll(addresses[side], games, connections);
      }
      over_plain.push_back(over(tallies[kOurs], tallies[kPlain]));
      over_default.push_back(over(tallies[kOurs], tallies[kDefault]));
      // What answering every game at once costs the library's own server.
      plain_over_default.push_back(over(tallies[kPlain], tallies[kDefault]));
      for (int side = 0; side < kSides; ++side) {
        Tally& merged = all[side];
        merged.ms.insert(merged.ms.end(), tallies[side].ms.begin(), tallies[side].ms.end());
        merged.failed += tallies[side].failed;
        merged.seconds += tallies[side].seconds;
      }
    }
    for (Tally& merged : all) std::ranges::sort(merged.ms);
    Count(state, "", all[kOurs]);
    Count(state, "plain_", all[kPlain]);
    Count(state, "default_", all[kDefault]);
    state.counters["p99_over_plain"] = bench::Median(over_plain);
    state.counters["p99_over_default"] = bench::Median(over_default);
    state.counters["plain_p99_over_default"] = bench::Median(plain_over_default);
    fmt::print(
        "\n{}, in {} turns with the order rotated (the median, and the range), at a load "
        "average of {} to {}:\n",
        connections == Connections::kKept ? "ManyGames/kept" : "ManyGames/fresh", kTurns,
        load_before, bench::LoadAverage());
    bench::PrintRatios("p99 of the local server", over_plain, "the plain server's");
    bench::PrintRatios("p99 of the local server", over_default, "the library's defaults'");
    bench::PrintRatios("p99 of the plain server", plain_over_default, "the library's defaults'");
  }
}
BENCHMARK_CAPTURE(ManyGames, kept, Connections::kKept)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(ManyGames, fresh, Connections::kFresh)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace plumtail
