#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <map>

#include "against.h"
#include "drive/accounts.h"
#include "plain_server.h"
#include "schema/messages.h"
#include "server/local_server.h"

// The login loads' anchor: a plain client of the HTTP library posts the bytes that the game sent to
// a plain server of the other, which answers what the game's server answered.
namespace plumtail {
namespace {

struct Exchange {
  std::string page;
  std::string frame;
  std::string answer;
};

template <typename... Requests>
std::vector<Exchange> Record(ServerClient& client, const std::string& address) {
  std::vector<Exchange> exchanges;
  const auto record = [&]<typename Request>(Request request) {
    Exchange exchange{std::string(Request::PageName), client.Frame(std::move(request))};
    exchange.answer = Fetch({fmt::format("{}/{}", address, exchange.page), exchange.frame}).body;
    exchanges.push_back(std::move(exchange));
  };
  (record(Requests()), ...);
  return exchanges;
}

// The local server with the account of LoginLoadsOf200Posts, and what its sixteen loads send and
// get.
class RecordedLogin {
 public:
  RecordedLogin() {
    settings_.game_server_release = settings_.game_server_test = server_.Address();
    ServerClient client(settings_, server_.Address());
    client.identity = PrepareAccount("collector", settings_);
    exchanges =
        Record<LoginRequest, UserDailyInitRequest, UserEventListRequest, UserItemInventoryRequest,
               UserPostListRequest, UserCatGoodWillRequest, UserPictureCollectionListRequest,
               UserHousePictureCollectionListRequest, UserCatHideAndSeekRequest,
               UserCollectionListRequest, UserPuzzlePieceListRequest, UserPuzzlePictureListRequest,
               UserTourListRequest, UserInteriorItemInventoryRequest, UserInteriorRoomRequest,
               UserDeviceMiscRegeditRequest>(client, server_.Address());
  }

  const std::string& Address() const { return server_.Address(); }

  std::vector<Exchange> exchanges;

 private:
  const TemporaryFolder folder_;
  Settings settings_ = Settings::Load();
  const LocalServer server_{{settings_, folder_.Location()}};
};

// The library's own default of 5 requests on a connection would make the anchor connect three
// times a login, where the game connects once.
PlainServer AnswerAsRecorded(const std::vector<Exchange>& exchanges) {
  std::map<std::string, std::string> answers;
  for (const Exchange& exchange : exchanges) answers["/" + exchange.page] = exchange.answer;
  return PlainServer(
      [answers = std::move(answers)](const std::string& path) -> const std::string& {
        return answers.at(path);
      },
      PlainServer::Setup::kAsTheLocalServer);
}

size_t Keep(char* bytes, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, count);
  return count;
}

// Posts every frame on the handle; false when an answer is not the recorded one, or when
// `same_answers` is false, when one is empty.
bool PostAll(CURL* curl, const std::string& address, const std::vector<Exchange>& exchanges,
             bool same_answers = true) {
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
  bool same = true;
  for (const Exchange& exchange : exchanges) {
    std::string answer;
    const std::string url = address + "/" + exchange.page;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, exchange.frame.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(exchange.frame)});
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    const bool answered = curl_easy_perform(curl) == CURLE_OK && !answer.empty();
    same = answered && (!same_answers || answer == exchange.answer) && same;
  }
  curl_slist_free_all(headers);
  return same;
}

void PlainLoginLoadsNewHandles(benchmark::State& state) {
  const std::vector<Exchange> exchanges = RecordedLogin().exchanges;
  const PlainServer server = AnswerAsRecorded(exchanges);
  for (auto _ : state) {
    for (const Exchange& exchange : exchanges) {
      CURL* curl = curl_easy_init();
      if (!PostAll(curl, server.Address(), {exchange})) state.SkipWithError("a wrong answer");
      curl_easy_cleanup(curl);
    }
  }
}
BENCHMARK(PlainLoginLoadsNewHandles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
[[maybe_unused]] const bool new_handles =
    bench::CompareWith("LoginLoadsOf200Posts", "PlainLoginLoadsNewHandles");

void PlainLoginLoadsOneHandle(benchmark::State& state) {
  const std::vector<Exchange> exchanges = RecordedLogin().exchanges;
  const PlainServer server = AnswerAsRecorded(exchanges);
  CURL* curl = curl_easy_init();
  for (auto _ : state) {
    if (!PostAll(curl, server.Address(), exchanges)) state.SkipWithError("a wrong answer");
  }
  // Before the server, which would wait for the open connection.
  curl_easy_cleanup(curl);
}
BENCHMARK(PlainLoginLoadsOneHandle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
[[maybe_unused]] const bool one_handle =
    bench::CompareWith("LoginLoadsOf200Posts", "PlainLoginLoadsOneHandle");

// The game's own transfer, without its encoding, against the plain server: what the worker thread
// and the hand-offs to it cost over the plain client.
void TransferOfLoginLoads(benchmark::State& state) {
  const std::vector<Exchange> exchanges = RecordedLogin().exchanges;
  const PlainServer server = AnswerAsRecorded(exchanges);
  for (auto _ : state) {
    for (const Exchange& exchange : exchanges) {
      const HttpResult result = Fetch({server.Address() + "/" + exchange.page, exchange.frame});
      if (result.body != exchange.answer) state.SkipWithError("a wrong answer");
    }
  }
}
BENCHMARK(TransferOfLoginLoads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
[[maybe_unused]] const bool transfer =
    bench::CompareWith("TransferOfLoginLoads", "PlainLoginLoadsOneHandle");

// The same client against the game's own server, which tells the client's share from the server's.
void PlainClientToLocalServer(benchmark::State& state) {
  const RecordedLogin login;
  CURL* curl = curl_easy_init();
  for (auto _ : state) {
    if (!PostAll(curl, login.Address(), login.exchanges, false)) state.SkipWithError("no answer");
  }
  curl_easy_cleanup(curl);
}
BENCHMARK(PlainClientToLocalServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
[[maybe_unused]] const bool local_server =
    bench::CompareWith("LoginLoadsOf200Posts", "PlainClientToLocalServer");

}  // namespace
}  // namespace plumtail
