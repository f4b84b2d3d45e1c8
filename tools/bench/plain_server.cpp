/*
 * Runs the HTTP library's server on a thread of its own, from the constructor's return, by which
 * time it is running, until the destructor.
 */
#include "plain_server.h"

#include <fmt/format.h>

#include "server/local_server.h"

namespace plumtail {

class PlainServer::HttpServer final : public httplib::Server {
 public:
  // A second listen on a socket that already listens replaces its backlog, so this has to follow
  // the bind.
  void WidenBacklog() { ::listen(svr_sock_, LocalServer::kBacklog); }
};

PlainServer::PlainServer(Answer answer, Setup setup)
    : answer_(std::move(answer)), server_(std::make_unique<HttpServer>()) {
  server_->set_tcp_nodelay(true);
  if (setup == Setup::kAsTheLocalServer) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(LocalServer::kThreads); };
    server_->set_keep_alive_max_count(LocalServer::kRequestsOnAConnection);
    server_->set_keep_alive_timeout(LocalServer::kIdleSeconds);
  }
  // Called on the pool's threads, perhaps several at once, so `answer_` must bear concurrent
  // calls.
  server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    response.set_content(answer_(request.path), "application/octet-stream");
  });
  // The system picks a free port, so the address is known only now.
  address_ = fmt::format("http://127.0.0.1:{}", server_->bind_to_any_port("127.0.0.1"));
  if (setup == Setup::kAsTheLocalServer) server_->WidenBacklog();
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

PlainServer::~PlainServer() {
  // Makes listen_after_bind return, without which the join would never end.
  server_->stop();
  thread_.join();
}

}  // namespace plumtail
