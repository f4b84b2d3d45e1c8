#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/formats/xml.h"
#include "base/receipt.h"
#include "base/text.h"
#include "drive/accounts.h"
#include "drive/player.h"
#include "server/database.h"
#include "support/log_watch.h"
#include "support/program.h"
#include "support/server_test.h"

namespace plumtail {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const UserItemWithTypeAcquireRequest kOneHeart{.RewardItemList = {{RewardTypes::HEART, 0, 1}}};

// A connection of its own to the server at that address, with room for that many bytes received
// and not yet read, or the system's own.
int ConnectTo(const std::string& address, int room = 0) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (room > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
  sockaddr_in server{.sin_family = AF_INET,
                     .sin_port = htons(std::stoi(Split(address, ':').back())),
                     .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close(socket);
    throw std::runtime_error("cannot connect");
  }
  return socket;
}

struct Answer {
  std::string head;
  std::string body;
};

// The answers that have come whole, in order, from the bytes that a connection received; `rest` is
// what follows the last of them.
std::vector<Answer> WholeAnswers(std::string_view received, std::string_view& rest) {
  std::vector<Answer> answers;
  constexpr std::string_view kLength = "\r\nContent-Length: ";
  for (size_t head_ends = 0; (head_ends = received.find("\r\n\r\n")) != std::string_view::npos;) {
    Answer answer{.head = std::string(received.substr(0, head_ends + 2)), .body = ""};
    const size_t length_at = answer.head.find(kLength);
    const size_t length = length_at == std::string::npos
                              ? 0
                              : std::stoul(answer.head.substr(length_at + kLength.size()));
    if (received.size() - head_ends - 4 < length) break;
    answer.body = received.substr(head_ends + 4, length);
    received.remove_prefix(head_ends + 4 + length);
    answers.push_back(std::move(answer));
  }
  rest = received;
  return answers;
}

// What the server sends until `enough` holds for it, the server closes the connection, or `wait`
// has passed.
std::string Receive(int socket, std::chrono::milliseconds wait,
                    const std::function<bool(std::string_view)>& enough) {
  std::string received;
  const auto until = std::chrono::steady_clock::now() + wait;
  while (!enough(received)) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
    char bytes[4096];
    const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
    if (got <= 0) break;
    received.append(bytes, static_cast<size_t>(got));
  }
  return received;
}

// Until `end` has come; with no `end`, until the server closes or `wait` has passed.
std::string ReceiveUntil(int socket, std::string_view end, std::chrono::milliseconds wait) {
  return Receive(socket, wait, [end](std::string_view received) {
    return !end.empty() && received.find(end) != std::string_view::npos;
  });
}

// The answer to the one request that the connection is waiting for, if it comes whole.
std::optional<Answer> ReceiveAnswer(int socket, std::chrono::milliseconds wait) {
  std::string_view rest;
  std::vector<Answer> answers = WholeAnswers(
      Receive(socket, wait,
              [&](std::string_view received) { return !WholeAnswers(received, rest).empty(); }),
      rest);
  if (answers.empty()) return std::nullopt;
  return std::move(answers.front());
}

std::string GetRequest(std::string_view path) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

std::string PostRequest(std::string_view path, std::string_view body) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", path,
                     body.size(), body);
}

// The largest file that the server serves, as its path under the address, and its size.
std::pair<std::string, uintmax_t> LargestResource() {
  const Path resources = InstallFolder() / "server/resources";
  Path largest;
  uintmax_t size = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(resources)) {
    if (file.is_regular_file() && file.file_size() > size) {
      largest = file.path();
      size = file.file_size();
    }
  }
  return {"/" + std::filesystem::relative(largest, resources).string(), size};
}

// A client that sends a request's bytes one at a time with a pause after each, on a connection of
// its own, until all are gone or the server closes it.
class Trickle {
 public:
  Trickle(const std::string& address, std::string bytes, std::chrono::milliseconds pause)
      : socket_(ConnectTo(address)) {
    thread_ = std::jthread([this, bytes = std::move(bytes), pause] {
      bool ended = false;
      for (size_t sent = 0; sent < bytes.size() && !ended; ++sent) {
        ended = send(socket_, &bytes[sent], 1, MSG_NOSIGNAL) != 1 || HasEnded(pause);
      }
      if (!ended) ended = HasEnded(std::chrono::seconds(10));
      dropped_ = ended && answer_.empty();
      done_ = true;
    });
  }
  ~Trickle() {
    if (thread_.joinable()) thread_.join();
    close(socket_);
  }

  bool IsDone() const { return done_; }
  // Whether the server closed the connection with no answer.
  bool WasDropped() {
    thread_.join();
    return dropped_;
  }

 private:
  // Waits up to `wait` for the server to answer or close.
  bool HasEnded(std::chrono::milliseconds wait) {
    pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
    if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return false;
    char bytes[4096];
    const ssize_t got = recv(socket_, bytes, sizeof bytes, 0);
    if (got > 0) answer_.append(bytes, static_cast<size_t>(got));
    return true;
  }

  const int socket_;
  std::string answer_;
  bool dropped_ = false;
  std::atomic<bool> done_ = false;
  std::jthread thread_;
};

// A client that keeps every limit, but only just: on a connection of its own, which it opens
// again whenever the server ends it, it sends a request's first byte, and the rest shortly before
// the request must have come whole; it takes the answer at once, and waits almost as long as a
// connection may be idle before the next.
class Dawdler {
 public:
  Dawdler(std::string address, std::string request, const LocalServer::Limits& limits)
      : address_(std::move(address)),
        request_(std::move(request)),
        arrival_(limits.arrival * 6 / 10),
        idle_(limits.idle * 6 / 10),
        thread_([this] { Dawdle(); }) {}
  ~Dawdler() { stopping_ = true; }

  bool WasAnswered() const { return answered_; }

 private:
  void Dawdle() {
    while (!stopping_) {
      int socket = -1;
      try {
        socket = ConnectTo(address_);
      } catch (const std::runtime_error&) {
        return;  // The server has stopped.
      }
      for (bool kept = true; kept && !stopping_;) {
        kept = send(socket, request_.data(), 1, MSG_NOSIGNAL) == 1;
        std::this_thread::sleep_for(arrival_);
        const ssize_t rest = std::ssize(request_) - 1;
        kept = kept && send(socket, request_.data() + 1, rest, MSG_NOSIGNAL) == rest;
        const std::optional<Answer> answer =
            kept ? ReceiveAnswer(socket, std::chrono::seconds(20)) : std::nullopt;
        answered_ = answered_ || answer;
        kept = answer && answer->head.find("\r\nConnection: close\r\n") == std::string::npos;
        if (kept) std::this_thread::sleep_for(idle_);
      }
      close(socket);
    }
  }

  const std::string address_;
  const std::string request_;
  const std::chrono::milliseconds arrival_;
  const std::chrono::milliseconds idle_;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> answered_ = false;
  std::jthread thread_;
};

class LocalServerTest : public ServerTest {
 protected:
  // A server of its own, whose limits the test sets.
  std::unique_ptr<LocalServer> Limited(const LocalServer::Limits& limits) {
    return std::make_unique<LocalServer>(LocalServer::Options{
        .settings = settings, .data_folder = folder / "limited", .limits = limits});
  }
  HttpResult Get(const std::string& path) { return Fetch({local_server.Address() + path}); }
  int StatusOf(const std::string& path, std::string body, std::vector<std::string> headers = {}) {
    return Fetch({local_server.Address() + path, std::move(body), std::move(headers)}).status;
  }
  int32_t Hearts() { return Send<UserHaveMoneyRequest>().Heart; }

  template <typename Request>
  void ExpectGuardedAndAnswered() {
    if constexpr (UserRequestPacket<Request>) {
      ServerClient thief = Stranger();
      thief.identity = {client.identity.UserKey, std::string(client.identity.UUID.size(), '0')};
      EXPECT_EQ(thief.Try<Request>().ResultNumber, 101) << Request::PageName;
    }
    client.Try<Request>();
    if (std::is_same_v<Request, AccountDeleteRequest>) client.CreateAccount("Again");
  }
};

TEST_F(LocalServerTest, AnswersEveryPageAndChecksTheSecretOnEachUserPage) {
  [&]<typename... Requests>(TypeList<Requests...>) {
    (ExpectGuardedAndAnswered<Requests>(), ...);
  }(AllRequests());
}

TEST_F(LocalServerTest, ASecondAccountNeitherSeesNorChangesTheFirst) {
  const UserPostRegistRequestV2 post{.PostId = "20190101000000100", .PictureId = "1000001"};
  Send(post);
  const MailBox mail = Send<UserMailBoxRequest>().MailBoxList.back();
  ServerClient other = Stranger();
  other.CreateAccount("Ash");
  EXPECT_THAT(LoginLoads{other}.feed.UserPostList, IsEmpty());
  EXPECT_NE(other.Try<UserPostDeleteRequest>({.PostId = post.PostId}).ResultNumber, 0);
  EXPECT_NE(other.Try<UserMailBoxAcquireRequest>({.MailBox = mail}).ResultNumber, 0);
  other.Send(post);
  other.Send<UserPostHeartAcquireRequest>({.HeartAcquireCount = 5, .PostId = post.PostId});
  other.Send<AccountDeleteRequest>();
  other.identity.UserKey = client.identity.UserKey;
  EXPECT_EQ(other.Try<LoginRequest>().ResultNumber, 101);

  const LoginLoads state = Load();
  EXPECT_EQ(state.feed.UserPostList.at(0).HeartAcuqireCount, 0);
  EXPECT_EQ(state.login.Heart, 100);
}

TEST_F(LocalServerTest, TheLastBookedFrameIsARetryHoweverLateUntilAnotherRequestComes) {
  const auto post = [&](const std::string& frame) {
    EXPECT_EQ(client.Post<UserItemWithTypeAcquireRequest>(frame).ResultNumber, 0);
  };
  const std::string frame = client.Frame(kOneHeart);
  post(frame);
  Skip(40);
  ServerClient thief = Stranger();
  thief.identity.UserKey = client.identity.UserKey;
  thief.Try<LoginRequest>();
  post(frame);
  post(frame);
  EXPECT_EQ(Hearts(), 101);

  post(frame);  // Another request came between.
  Skip(3600);
  post(frame);
  Skip(7 * 24 * 3600);
  post(frame);
  Send(kOneHeart);  // Another key byte.
  EXPECT_EQ(Hearts(), 103);

  const std::string deletion = client.Frame(AccountDeleteRequest());
  client.Post<AccountDeleteRequest>(deletion);
  EXPECT_EQ(client.Post<AccountDeleteRequest>(deletion).ResultNumber, 0);
}

TEST_F(LocalServerTest, APurchaseResentLateIsAnsweredAsBookedAndItsReceiptPaysOnce) {
  const BuyShopRealMoneyRequest purchase{
      .ShopRealMoney = ShopRealMoney{.IapId = "stars",
                                     .AcquireRewardList = {{RewardTypes::STAR, 0, 30}},
                                     .OrderId = "order",
                                     .ReceiptToken = MakeReceipt("order", "stars"),
                                     .Price = 99}};
  const std::string frame = client.Frame(purchase);
  EXPECT_EQ(client.Post<BuyShopRealMoneyRequest>(frame).Star, 50);
  Skip(60);
  const BuyShopRealMoneyResponse resent = client.Post<BuyShopRealMoneyRequest>(frame);
  EXPECT_EQ(std::pair(resent.ResultNumber, resent.Star), std::pair(0, 50));
  EXPECT_EQ(client.Try(purchase).ResultNumber, 1401);
  EXPECT_EQ(Send<UserHaveMoneyRequest>().Star, 50);
}

TEST_F(LocalServerTest, ACreationIsReplayedUntilLoginOrFor40Seconds) {
  const std::string frame = client.Frame(AccountCreateRequest{.NickName = "Ash"});
  const auto create = [&] { return client.Post<AccountCreateRequest>(frame); };
  const AccountCreateResponse first = create();
  EXPECT_EQ(create().UUID, first.UUID);
  client.identity = {first.UserKey, first.UUID};
  Send<LoginRequest>();
  const AccountCreateResponse second = create();
  EXPECT_NE(second.UUID, first.UUID);
  Skip(41);
  EXPECT_NE(create().UUID, second.UUID);
}

TEST_F(LocalServerTest, APageThatOnlyReadsWaitsForNoWriterAndOneThatWritesWaitsForIt) {
  SQLite::Database other((folder / "server.db").string(), SQLite::OPEN_READWRITE);
  SQLite::Transaction writing(other, SQLite::TransactionBehavior::IMMEDIATE);
  for (int load = 0; load < 3; ++load) {
    EXPECT_EQ(Hearts(), 100);
    EXPECT_EQ(client.Try<UserMailBoxRequest>().ResultNumber, 0);
    EXPECT_EQ(client.Try<UserPostListRequest>().ResultNumber, 0);
  }

  // A page that writes waits for the other writer, even though it began by reading.
  std::jthread finishing([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    writing.commit();
  });
  EXPECT_EQ(client.Try(kOneHeart).ResultNumber, 0);
  finishing.join();
  EXPECT_EQ(Hearts(), 101);
}

TEST_F(LocalServerTest, AReadIsAnsweredWhileAnotherGamesWriteWaitsForAnotherProcess) {
  ServerClient other = Stranger();
  other.CreateAccount("Ash");
  // A read puts the account in the view, so that the next is answered beside the others' turns.
  for (ServerClient* account : {&client, &other}) account->Send<UserHaveMoneyRequest>();
  SQLite::Database outside((folder / "server.db").string(), SQLite::OPEN_READWRITE);
  SQLite::Transaction writing(outside, SQLite::TransactionBehavior::IMMEDIATE);
  // On a socket of its own: the test's client waits for all of its transfers at once.
  const std::string frame = other.Frame(kOneHeart);
  const int socket = ConnectTo(local_server.Address());
  const std::string request = PostRequest("/UserItemWithTypeAcquire.aspx", frame);
  ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  // Time for the gift to take the database's turn and wait there for the lock.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (int load = 0; load < 3; ++load) EXPECT_EQ(Hearts(), 100);
  pollfd answered{.fd = socket, .events = POLLIN, .revents = 0};
  EXPECT_EQ(poll(&answered, 1, 0), 0) << "the gift no longer waits for the lock";
  writing.commit();
  EXPECT_TRUE(ReceiveUntil(socket, "\r\n", std::chrono::seconds(20)).starts_with("HTTP/1.1 200"));
  close(socket);
  EXPECT_EQ(other.Send<UserHaveMoneyRequest>().Heart, 101);
}

TEST_F(LocalServerTest, ARecordOrAPostThatAnotherProcessChangedIsReadAgain) {
  Send(UserPostRegistRequestV2{.PostId = "20190101000000100", .PictureId = "1000001"});
  EXPECT_EQ(Hearts(), 100);
  EXPECT_EQ(Load().feed.UserPostList.at(0).HeartAcuqireCount, 0);
  {
    server::Database other(folder / "server.db");
    const int64_t key = client.identity.UserKey;
    server::Player player = *other.LoadPlayer(key);
    player.hearts = 7;
    other.SavePlayer(key, player);
    UserPost post = other.Posts(key).at(0);
    post.HeartAcuqireCount = 3;
    other.SavePost(key, post);
  }
  EXPECT_EQ(Hearts(), 7);
  EXPECT_EQ(Load().feed.UserPostList.at(0).HeartAcuqireCount, 3);
}

TEST_F(LocalServerTest, ReadersBesideTheWritersSeeEveryCommitInOrderAndNothingUndone) {
  constexpr int kGifts = 150;
  constexpr int kReaders = 6;
  // From other devices: each writer's requests differ from the other's, so that none is taken
  // for a retry of the other's.
  const auto device = [&] {
    ServerClient device = Stranger();
    device.identity = client.identity;
    return device;
  };
  ServerClient other = Stranger();
  other.CreateAccount("Ash");
  const int64_t other_key = other.identity.UserKey;
  // A read puts the account in the view, so that the next is answered beside the others' turns.
  for (ServerClient* account : {&client, &other}) account->Send<UserHaveMoneyRequest>();

  const int32_t stars = Send<UserHaveMoneyRequest>().Star;
  std::atomic<bool> writing = true;
  std::atomic<int> went_back = 0;
  std::vector<std::jthread> readers;
  for (int reader = 0; reader < kReaders; ++reader) {
    readers.emplace_back([&, reading = device()]() mutable {
      UserHaveMoneyResponse seen{.Star = 0, .Heart = 0};
      while (writing) {
        const UserHaveMoneyResponse money = reading.Send<UserHaveMoneyRequest>();
        if (money.Heart < seen.Heart || money.Star < seen.Star) ++went_back;
        seen = money;
      }
    });
  }
  {
    std::vector<std::jthread> writers;
    for (const RewardTypes type : {RewardTypes::HEART, RewardTypes::STAR}) {
      writers.emplace_back([&, type, writing = device()]() mutable {
        for (int gift = 0; gift < kGifts; ++gift) {
          writing.Send(UserItemWithTypeAcquireRequest{.RewardItemList = {{type, 0, 1}}});
          if (gift % 10 != 0) continue;
          // Refused, so undone within the transaction that it shares.
          EXPECT_NE(writing.Try(UserItemWithTypeAcquireRequest{.RewardItemList = {{type, 0, -5}}})
                        .ResultNumber,
                    0);
          // The order is taken, and then undone with the rest when an item is refused: it pays
          // at the next purchase.
          const std::string order = fmt::format("order {} {}", static_cast<int>(type), gift);
          ShopRealMoney purchase{
              .IapId = "stars",
              .AcquireRewardList = {{type, 0, 1}, {RewardTypes::CONSUMABLE_ITEM, 1 << 30, 1}},
              .OrderId = order,
              .ReceiptToken = MakeReceipt(order, "stars")};
          EXPECT_NE(writing.Try(BuyShopRealMoneyRequest{.ShopRealMoney = purchase}).ResultNumber,
                    0);
          purchase.AcquireRewardList.pop_back();
          EXPECT_EQ(writing.Try(BuyShopRealMoneyRequest{.ShopRealMoney = purchase}).ResultNumber,
                    0);
        }
      });
    }
    // Meanwhile another process changes the other account: the next request sees each change.
    for (int32_t hearts = 1; hearts <= 5; ++hearts) {
      {
        server::Database outside(folder / "server.db");
        server::Player player = *outside.LoadPlayer(other_key);
        player.hearts = hearts;
        outside.SavePlayer(other_key, player);
      }
      EXPECT_EQ(other.Send<UserHaveMoneyRequest>().Heart, hearts);
    }
  }
  writing = false;
  readers.clear();
  EXPECT_EQ(went_back, 0);
  const UserHaveMoneyResponse money = Send<UserHaveMoneyRequest>();
  EXPECT_EQ(money.Heart, 100 + kGifts + kGifts / 10);
  EXPECT_EQ(money.Star, stars + kGifts + kGifts / 10);
}

TEST_F(LocalServerTest, AStoredRecordThatCannotBeReadIsTheServersFailureAndIsLogged) {
  Send(UserPostRegistRequestV2{.PostId = "20190101000000100", .PictureId = "1000001"});
  ServerClient other = Stranger();
  other.CreateAccount("Ash");
  const int64_t key = client.identity.UserKey;
  // A first byte that no field can begin with.
  for (const auto& [damage, record] :
       {std::pair("UPDATE posts SET record = x'07' || substr(record, 2)", "post 20190101000000100"),
        {"UPDATE accounts SET player = x'07' || substr(player, 2) WHERE account = ?",
         "player record"}}) {
    {
      SQLite::Database sql((folder / "server.db").string(), SQLite::OPEN_READWRITE);
      SQLite::Statement statement(sql, damage);
      if (statement.getBindParameterCount() > 0) statement.bind(1, key);
      ASSERT_EQ(statement.exec(), 1);
    }
    ExpectLoggedError(fmt::format("the stored {} of account {} cannot be read", record, key));
    EXPECT_EQ(StatusOf("/UserPostList.aspx", client.Frame(UserPostListRequest())), 500) << record;
    EXPECT_EQ(other.Send<UserHaveMoneyRequest>().Heart, 100);
  }
  EXPECT_EQ(StatusOf("/Login.aspx", client.Frame(LoginRequest())), 500);
}

TEST_F(LocalServerTest, ASlowOrSilentClientIsDroppedAndTheOthersAreAnsweredMeanwhile) {
  // More of them than the threads that once served everyone.
  constexpr int kSlow = 8;
  const std::string request = PostRequest("/Login.aspx", "abcd");
  std::vector<std::unique_ptr<Trickle>> slow;
  for (int client = 0; client < kSlow; ++client) {
    slow.push_back(
        std::make_unique<Trickle>(local_server.Address(), request, std::chrono::milliseconds(150)));
  }
  Trickle silent(local_server.Address(), "", std::chrono::milliseconds(0));
  for (int load = 0; load < 3; ++load) {
    EXPECT_EQ(Hearts(), 100);
    EXPECT_EQ(Load().login.Heart, 100);
  }
  for (const auto& trickle : slow) EXPECT_FALSE(trickle->IsDone());
  for (const auto& trickle : slow) EXPECT_TRUE(trickle->WasDropped());
  EXPECT_TRUE(silent.WasDropped());
  EXPECT_EQ(Hearts(), 100);
}

TEST_F(LocalServerTest, AClientThatTakesALargeBundleSlowlyIsDroppedWithWhatIsLeftOfItsAnswer) {
  // The largest answer that there is, taken a kilobyte at a time: once the server has given up on
  // the client, the system must not go on sending it the answer for as long as it takes.
  const auto [path, size] = LargestResource();
  const int socket = ConnectTo(local_server.Address(), 4096);
  const std::string request = GetRequest(path);
  ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  const auto given_up =
      std::chrono::steady_clock::now() + std::chrono::seconds(3 * LocalServer::kAnswerSeconds);
  size_t taken = 0;
  bool dropped = false;
  while (!dropped && std::chrono::steady_clock::now() < given_up) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    if (poll(&watched, 1, 1000) <= 0) continue;
    char bytes[1024];
    const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
    dropped = got <= 0;
    taken += static_cast<size_t>(std::max<ssize_t>(got, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  close(socket);
  EXPECT_TRUE(dropped);
  EXPECT_LT(taken, size);
  // Meanwhile and after, the others are answered.
  EXPECT_EQ(Hearts(), 100);
}

TEST_F(LocalServerTest, AConnectionsLastAnswerAndThoseBeforeItReachAClientThatSendsMore) {
  // The largest answer and a booking come last before the connection's end, while the client has
  // not yet read them, and has sent as many requests again, which are never answered: at once, or
  // one by one as it reads, after the server has stopped reading.
  constexpr size_t kLast = LocalServer::kRequestsOnAConnection;
  const auto [path, size] = LargestResource();
  std::string more;
  for (size_t request = 0; request < kLast; ++request) more += GetRequest("/ads/");
  for (const bool one_by_one : {false, true}) {
    // However long the server takes over the requests before.
    const std::unique_ptr<LocalServer> server = Limited({.life = std::chrono::minutes(1)});
    ServerClient game(settings, server->Address());
    game.CreateAccount("Ash");
    const std::string frame = game.Frame(kOneHeart);
    std::string first;
    for (size_t request = 1; request <= kLast - 2; ++request) first += GetRequest("/ads/");
    first += GetRequest(path) + PostRequest("/UserItemWithTypeAcquire.aspx", frame);

    // Room for little, so that most of the last answers wait in the server's system.
    const int socket = ConnectTo(server->Address(), 16 * 1024);
    ASSERT_EQ(send(socket, first.data(), first.size(), MSG_NOSIGNAL), std::ssize(first));
    // Sent once the server has read the first, so that they wait unread beside its answers.
    std::string received = ReceiveUntil(socket, "\r\n\r\n", std::chrono::seconds(5));
    const auto send_more = [&, socket] {
      const size_t step = one_by_one ? more.size() / kLast : more.size();
      for (size_t sent = 0; sent < more.size(); sent += step) {
        if (send(socket, &more[sent], step, MSG_NOSIGNAL) < 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    };
    std::jthread sending;
    if (one_by_one) {
      sending = std::jthread(send_more);
    } else {
      send_more();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    received += ReceiveUntil(socket, "", std::chrono::seconds(20));
    if (sending.joinable()) sending.join();
    close(socket);

    std::string_view rest;
    const std::vector<Answer> answers = WholeAnswers(received, rest);
    ASSERT_EQ(answers.size(), kLast) << one_by_one;
    EXPECT_THAT(rest, IsEmpty()) << one_by_one;
    EXPECT_EQ(answers[kLast - 2].body.size(), size) << one_by_one;
    EXPECT_THAT(answers.back().head, testing::HasSubstr("\r\nConnection: close\r\n"));
    // The booked answer, as a resend of the booking gets it.
    EXPECT_EQ(answers.back().body,
              Fetch({server->Address() + "/UserItemWithTypeAcquire.aspx", frame}).body);
    EXPECT_EQ(game.Send<UserHaveMoneyRequest>().Heart, 101);
  }
}

TEST_F(LocalServerTest, AReaderThatTakesALittleOfEachSendInTimeIsDroppedWhenTheAnswersTimeIsUp) {
  // It takes a little every few milliseconds, so that each send goes on soon, but the whole answer
  // would take it minutes. The time of an answer is made shorter than the wait of one send, so
  // that a drop before that wait is up is the answer's.
  using std::chrono::milliseconds;
  const LocalServer::Limits limits{.answer = milliseconds(1000)};
  ASSERT_GT(limits.send, 2 * limits.answer);
  const std::unique_ptr<LocalServer> server = Limited(limits);
  const auto [path, size] = LargestResource();
  const int socket = ConnectTo(server->Address(), 16 * 1024);
  const std::string request = GetRequest(path);
  ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  using Clock = std::chrono::steady_clock;
  const Clock::time_point given_up = Clock::now() + 2 * limits.send;
  std::optional<Clock::time_point> first;
  Clock::time_point last;
  size_t taken = 0;
  bool dropped = false;
  while (!dropped && Clock::now() < given_up) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    if (poll(&watched, 1, 100) <= 0) continue;
    char bytes[1024];
    const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
    last = Clock::now();
    if (!first) first = last;
    dropped = got <= 0;
    taken += static_cast<size_t>(std::max<ssize_t>(got, 0));
    std::this_thread::sleep_for(milliseconds(10));
  }
  close(socket);
  EXPECT_TRUE(dropped);
  EXPECT_LT(taken, size);
  ASSERT_TRUE(first);
  EXPECT_GE(last - *first, limits.answer - milliseconds(100));
  EXPECT_LT(last - *first, limits.send);
}

TEST_F(LocalServerTest, TheGameSendsNothingTwiceOrLostOnAConnectionThatEndsWithEachAnswer) {
  // Each request begins after the life, and is the connection's last.
  const std::unique_ptr<LocalServer> server = Limited({.life = std::chrono::milliseconds(0)});
  ServerClient game(settings, server->Address());
  game.CreateAccount("Ash");
  for (int gift = 0; gift < 20; ++gift) game.Send(kOneHeart);
  EXPECT_EQ(game.Send<UserHaveMoneyRequest>().Heart, 120);
}

TEST_F(LocalServerTest, AClientIsAnsweredSoonWhileEveryThreadServesAClientThatKeepsEveryLimit) {
  using std::chrono::milliseconds;
  // The life as it is; the rest shortened, so that the dawdlers are not all day about it.
  const LocalServer::Limits limits{
      .idle = milliseconds(300), .arrival = milliseconds(500), .closing = milliseconds(200)};
  // The server stops first, and the dawdlers with it.
  std::vector<std::unique_ptr<Dawdler>> dawdlers;
  const std::unique_ptr<LocalServer> server = Limited(limits);
  ServerClient game(settings, server->Address());
  game.CreateAccount("Ash");
  for (size_t thread = 0; thread < LocalServer::kThreads; ++thread) {
    dawdlers.push_back(std::make_unique<Dawdler>(server->Address(), GetRequest("/ads/"), limits));
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::ranges::all_of(dawdlers, &Dawdler::WasAnswered) &&
         std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(milliseconds(10));
  }
  ASSERT_TRUE(std::ranges::all_of(dawdlers, &Dawdler::WasAnswered));

  // Within the longest that a dawdler may hold its thread, and a second for a loaded machine: it
  // may begin a request just before the life is up, and another, its last, after an idle wait.
  const int socket = ConnectTo(server->Address());
  const std::string request =
      PostRequest("/UserHaveMoney.aspx", game.Frame(UserHaveMoneyRequest()));
  ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  const std::optional<Answer> answer =
      ReceiveAnswer(socket, limits.life + 2 * limits.arrival + limits.idle + limits.closing +
                                std::chrono::seconds(1));
  close(socket);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->head.starts_with("HTTP/1.1 200 OK\r\n"));
}

TEST_F(LocalServerTest, AClientThatWaitsToBeToldToGoOnIsToldBeforeItSendsTheBody) {
  // As a client does before a large body: it sends the body only once it is told to go on, or
  // after a wait of its own.
  const int socket = ConnectTo(local_server.Address());
  const std::string head =
      "POST /Login.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4\r\n"
      "Expect: 100-continue\r\n\r\n";
  ASSERT_EQ(send(socket, head.data(), head.size(), MSG_NOSIGNAL), std::ssize(head));
  // Well within the time that a request has to come whole.
  EXPECT_EQ(ReceiveUntil(socket, "\r\n\r\n", std::chrono::seconds(2)),
            "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_EQ(send(socket, "abcd", 4, MSG_NOSIGNAL), 4);
  EXPECT_TRUE(ReceiveUntil(socket, "\r\n\r\n", std::chrono::seconds(2))
                  .starts_with("HTTP/1.1 400 Bad Request\r\n"));
  close(socket);
}

TEST_F(LocalServerTest, TurnsAwayWhatIsNoRequest) {
  const std::string frame = client.Frame(LoginRequest());
  const std::string huge((1 << 20) + 4, 'A');
  EXPECT_EQ(StatusOf("/Nothing.aspx", frame), 404);
  EXPECT_EQ(StatusOf("/Login.aspx", ""), 400);
  EXPECT_EQ(StatusOf("/Login.aspx", "not a frame!"), 400);
  EXPECT_EQ(StatusOf("/Login.aspx", frame.substr(0, 32)), 400);
  EXPECT_EQ(StatusOf("/Login.aspx", frame, {"Content-Type: multipart/form-data; boundary=x"}), 400);
  EXPECT_EQ(StatusOf("/Login.aspx", huge), 413);
  EXPECT_NE(
      StatusOf("/Login.aspx", frame + std::string(2 << 20, ' '), {"Transfer-Encoding: chunked"}),
      200);
  EXPECT_EQ(StatusOf("/Login.aspx", frame + std::string(100'000, ' ')), 200);
  for (const char* path : {"/%2e%2e/rules.xml", "/Notice/..%2f..%2frules.xml", "//etc/passwd",
                           "/config.cfg%00.png", "/Notice", "/"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

TEST_F(LocalServerTest, ServesEveryFileThatItsListsName) {
  const XmlFile bundles(Get("/Android/current/update.cfg?key=7").body, "update.cfg");
  ASSERT_TRUE(bundles.Root().child("file"));
  for (const pugi::xml_node file : bundles.Root().children("file")) {
    const std::string name = file.attribute("name").value();
    EXPECT_EQ(EncodeHex(Md5(Get("/Android/current/" + name).body)),
              file.attribute("version").value());
  }

  std::vector<std::string> images;
  const XmlFile notices(Get("/Notice/notice.cfg").body, "notice.cfg");
  for (const pugi::xml_node notice : notices.Root().children("notice")) {
    images.push_back(local_server.Address() + "/Notice/" +
                     notice.attribute("notice_image").value());
  }
  for (const std::string& word : Split(Get("/ads/?p=android&f=json").body, '"')) {
    if (word.ends_with(".png")) images.push_back(word);
  }
  EXPECT_GE(images.size(), 6u);
  for (const std::string& image : images) {
    EXPECT_TRUE(Fetch({image}).body.starts_with("\x89PNG")) << image;
  }
}

TEST_F(LocalServerTest, ATakenPortOrADamagedDatabaseIsASetupError) {
  const int port = std::stoi(Split(local_server.Address(), ':').back());
  EXPECT_THROW(LocalServer({settings, folder / "second", port}), SetupError);
  WriteFile(folder / "damaged/server.db", std::string(4096, 'x'));
  EXPECT_THROW(LocalServer({settings, folder / "damaged"}), SetupError);
}

TEST(ServerDatabase, CopiesItsLogIntoTheFileWhileItIsOpen) {
  const TemporaryFolder folder;
  const Path file = folder.Location() / "server.db";
  server::Database database(file);
  const int64_t key = database.AddAccount({.uuid = "secret", .serial = "serial"}, "", DateTime());
  const uintmax_t before = std::filesystem::file_size(file);
  // Each record fills a few pages of the log, and a thousand of them are copied.
  server::Player player;
  for (int commit = 0; commit < 600; ++commit) {
    player.name = NullableText(std::string(8000, static_cast<char>('a' + commit % 26)));
    database.Transact([&] { database.SavePlayer(key, player); });
  }
  // The copy is made beside the commits, so it may still be on its way.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::filesystem::file_size(file) < before + 8000 &&
         std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(std::filesystem::file_size(file), before + 8000);
}

TEST(ServerDatabase, AnUndoThatFailsFailsTheWholeTransactionAndNoneOfItCommits) {
  const TemporaryFolder folder;
  const Path file = folder.Location() / "server.db";
  server::Database database(file);
  const int64_t first = database.AddAccount({.uuid = "one", .serial = "1"}, "", DateTime());
  const int64_t second = database.AddAccount({.uuid = "two", .serial = "2"}, "", DateTime());
  server::Player player;
  player.hearts = 5;
  // A request that wrote and then failed, in the transaction of the one before it.
  const auto group = [&] {
    database.Transact([&] { database.SavePlayer(first, player); });
    EXPECT_THROW(database.Transact([&] {
      database.SavePlayer(second, player);
      throw server::Refusal(server::Result::NotEnough);
    }),
                 server::Refusal);
    // Nothing more runs in it.
    EXPECT_THROW(database.Transact([] {}), SQLite::Exception);
  };
  database.FailNextUndo();
  EXPECT_THROW(database.Transact(group), SQLite::Exception);

  server::Database fresh(file);
  EXPECT_EQ(fresh.LoadPlayer(first)->hearts, 0);
  EXPECT_EQ(fresh.LoadPlayer(second)->hearts, 0);
  // The next transaction is whole again.
  database.Transact([&] { database.SavePlayer(second, player); });
  EXPECT_EQ(server::Database(file).LoadPlayer(second)->hearts, 5);
}

TEST(ServerDatabase, AReleaseThatFailsFailsItsGroupAndTheNextGroupIsWhole) {
  const TemporaryFolder folder;
  const Path file = folder.Location() / "server.db";
  server::Database database(file);
  const std::vector<int64_t> keys = {
      database.AddAccount({.uuid = "one", .serial = "1"}, "", DateTime()),
      database.AddAccount({.uuid = "two", .serial = "2"}, "", DateTime())};
  // Two requests in one transaction, as the server runs a group: each in a savepoint of its own,
  // and its page's work in one within that. The releases come in this order: the first page's,
  // the first request's, the second page's, the second request's; none fails when `failing` is
  // past them. Answers the errors of the requests that failed alone.
  const auto group = [&](int32_t hearts, int failing) {
    int release = 0;
    const auto next_release = [&] {
      if (release++ == failing) database.FailNextRelease();
    };
    server::Player player;
    player.hearts = hearts;
    std::vector<std::string> errors;
    database.Transact([&] {
      for (const int64_t key : keys) {
        try {
          database.Transact([&] {
            database.Transact([&] {
              database.SavePlayer(key, player);
              next_release();
            });
            next_release();
          });
        } catch (const SQLite::Exception& error) {
          errors.push_back(error.what());
        }
      }
    });
    return errors;
  };
  const auto hearts = [&] {
    server::Database fresh(file);
    std::vector<int32_t> found;
    for (const int64_t key : keys) found.push_back(fresh.LoadPlayer(key)->hearts);
    return found;
  };
  EXPECT_THAT(group(1, 4), IsEmpty());
  for (int failing = 0; failing < 4; ++failing) {
    EXPECT_THROW(group(10 + failing, failing), SQLite::Exception) << "release " << failing;
    EXPECT_THAT(hearts(), testing::Each(failing + 1)) << "release " << failing;
    EXPECT_THAT(group(failing + 2, 4), IsEmpty()) << "release " << failing;
    EXPECT_THAT(hearts(), testing::Each(failing + 2)) << "release " << failing;
  }
}

TEST(ServerProgram, KeepsEveryAnsweredRequestWhenItIsKilled) {
  const TemporaryFolder folder;
  const Settings settings = Settings::Load();
  // A shell would split this path and expand it.
  const Path data = folder / "My 'server' $HOME ü";
  Program server({(InstallFolder() / "../bin/plumtail-server").string(), "--data-dir", data},
                 {.read_output = true});
  char address[64] = {};
  ASSERT_EQ(std::fscanf(server.Output(), "Serving at %63s", address), 1);

  ServerClient before(settings, address);
  before.CreateAccount("Plum");
  int answered = 0;
  std::jthread killer;
  EXPECT_THROW(
      for (;;) {
        before.Send(kOneHeart);
        if (++answered == 50) killer = std::jthread([&] { kill(server.Id(), SIGKILL); });
      },
      std::runtime_error);
  ASSERT_TRUE(killer.joinable());
  killer.join();
  server.Wait();

  const LocalServer reopened({settings, data});
  ServerClient after(settings, reopened.Address());
  after.identity = before.identity;
  // The last request may have been booked with its answer still unsent.
  EXPECT_THAT(after.Send<LoginRequest>().Heart - 100 - answered, testing::AnyOf(0, 1));
}

TEST(GamesOwnServer, SharesTheDrivenClockAndPreparesAccounts) {
  Player player;
  const Settings& settings = Engine::Get().GetSettings();
  ServerClient client(settings, settings.game_server_release);
  player.Skip(3600);
  EXPECT_EQ(client.Send<ServerTimeRequest>().ServerTime, player.UtcNow().AddHours(9));

  for (const auto& [name, posts] : {std::pair("roomless", 4), {"settled", 4}, {"collector", 200}}) {
    client.identity = PrepareAccount(name, settings);
    LoginLoads state{client};
    EXPECT_TRUE(state.rewards.GetUserCollectionList().IsEnable(1008));
    EXPECT_EQ(state.rewards.GetUserCollectionList().IsEnable(1009),
              name != std::string("roomless"));
    EXPECT_TRUE(state.trips.UserTourList.back().IsEnd);
    EXPECT_THAT(state.feed.UserPostList, SizeIs(posts));
    EXPECT_EQ(state.login.PictureAcquireTotalCount, posts);
    EXPECT_GT(state.login.PostMaxCount, posts);
  }
  EXPECT_THROW(PrepareAccount("nobody", settings), std::invalid_argument);
}

TEST(GamesOwnServer, IsNotStartedWhenAnAddressIsGiven) {
  const Player player({.game_server = "http://127.0.0.1:1"});
  EXPECT_FALSE(std::filesystem::exists(Engine::Get().DataFolder() / "server.db"));
}

}  // namespace
}  // namespace plumtail
