#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/settings.h"
#include "net/library/plum_packet.h"

namespace httplib {
class Server;
}

namespace plumtail {

// Nothing listens here.
inline constexpr char kRefusingAddress[] = "http://127.0.0.1:1";
// A name that no resolver knows. So that no proxy is asked for it instead, it also goes on the
// process's list of names to reach directly.
std::string UnknownHostAddress();

// A game server on loopback that answers whatever the test tells it to, and keeps what it was sent.
class ScriptedServer {
 public:
  struct Post {
    std::string page;
    std::string content_type;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    bool held = false;  // Until Release.
  };

  ScriptedServer();
  ~ScriptedServer();

  const std::string& Address() const { return address_; }

  // One reply for each coming POST. The last one repeats.
  void Script(std::deque<Reply> replies);
  template <typename Response>
  Reply ReplyWith(const Response& response) const {
    return {responses_.Serializer({.EncriptType = kXorEncriptType, .EntriptKey = 7}, response)};
  }
  template <typename Response>
  void Answer(const Response& response) {
    Script({ReplyWith(response)});
  }
  // Answers any request with this result number and nothing else.
  void AnswerResult(int32_t result);
  void Release();

  std::vector<Post> Posts() const;
  // Waits in real time.
  void AwaitPosts(size_t count) const;
  template <typename Request>
  Request Last() const {
    return requests_.Deserializer<Request>(Posts().at(Posts().size() - 1).body);
  }

 private:
  Reply Receive(Post post);

  const HttpBasicSerializer requests_ = CreateRequestSerializer(Settings::Load());
  const HttpBasicSerializer responses_ = CreateResponseSerializer(Settings::Load());
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::deque<Reply> replies_;
  std::vector<Post> posts_;
  bool released_ = false;
  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  std::thread listener_;
};

}  // namespace plumtail
