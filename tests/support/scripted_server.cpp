/*
 * Runs an HTTP server on a thread of its own and lets the test decide each answer. A pool thread
 * takes a POST through Receive, which records it, picks the reply and may wait there until
 * Release. The test's thread and the pool share posts, replies and the release flag under `lock_`,
 * and `changed_` signals both a new post and a release.
 */
#include "support/scripted_server.h"

#include <httplib.h>

#include <csignal>
#include <cstdlib>

#include "schema/messages/account.h"

namespace plumtail {

std::string UnknownHostAddress() {
  constexpr char kDomain[] = "invalid";
  const char* direct = std::getenv("no_proxy");
  // Adds to the list and keeps what was there: "localhost" becomes "localhost,invalid". The final
  // 1 allows the overwrite.
  setenv("no_proxy", direct ? (std::string(direct) + "," + kDomain).c_str() : kDomain, 1);
  return std::string("http://plumtail-server.") + kDomain;
}

ScriptedServer::ScriptedServer() : server_(std::make_unique<httplib::Server>()) {
  // A held reply may go to a client that has given up.
  std::signal(SIGPIPE, SIG_IGN);
  // Receive takes the front of the queue without a check, so there must be a reply before the
  // first request can arrive.
  AnswerResult(0);
  server_->set_tcp_nodelay(true);
  // A connection that the client kept open would hold up the stop until it timed out.
  server_->set_keep_alive_max_count(1);
  // A held reply blocks its pool thread; with 16 of them other requests can still be served
  // meanwhile.
  server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
  server_->Post("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const Reply reply =
        Receive({request.matches[1], request.get_header_value("Content-Type"), request.body});
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  });
  // The system picks a free port, and it is bound before the listener starts, so the address is
  // already known here.
  address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // Must come before the stop: a thread still waiting in Receive would keep the pool, and so the
  // join, from finishing.
  Release();
  server_->stop();
  listener_.join();
}

void ScriptedServer::Script(std::deque<Reply> replies) {
  const std::lock_guard hold(lock_);
  replies_ = std::move(replies);
}

void ScriptedServer::AnswerResult(int32_t result) { Answer(AccountDeleteResponse{{result}}); }

void ScriptedServer::Release() {
  const std::lock_guard hold(lock_);
  // Stays set, so a held reply that is scripted later goes out at once.
  released_ = true;
  changed_.notify_all();
}

std::vector<ScriptedServer::Post> ScriptedServer::Posts() const {
  const std::lock_guard hold(lock_);
  return posts_;
}

void ScriptedServer::AwaitPosts(size_t count) const {
  std::unique_lock hold(lock_);
  if (!changed_.wait_for(hold, std::chrono::seconds(30), [&] { return posts_.size() >= count; })) {
    throw std::runtime_error("Waited in vain for POST " + std::to_string(count));
  }
}

ScriptedServer::Reply ScriptedServer::Receive(Post post) {
  std::unique_lock hold(lock_);
  posts_.push_back(std::move(post));
  changed_.notify_all();
  const Reply reply = replies_.front();
  // The last reply stays in the queue: with A and B scripted, three posts get A, B and B.
  if (replies_.size() > 1) replies_.pop_front();
  // The wait gives up `lock_`, so the test can still read the posts and call Release.
  changed_.wait(hold, [&] { return !reply.held || released_; });
  return reply;
}

}  // namespace plumtail
