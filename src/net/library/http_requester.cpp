#include "net/library/http_requester.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumtail {

HttpRequesterForClient::HttpRequesterForClient(std::string host,
                                               UnhandledError unhandledErrorCallback,
                                               HttpBasicSerializer httpRequesterSerializer,
                                               HttpBasicSerializer httpResponseSerializer,
                                               int32_t logicVersion, int32_t contentsVersion,
                                               int64_t largestAnswer)
    : host_(std::move(host)),
      unhandledErrorCallback_(std::move(unhandledErrorCallback)),
      httpRequesterSerializer_(std::move(httpRequesterSerializer)),
      httpResponseSerializer_(std::move(httpResponseSerializer)),
      logicVersion_(logicVersion),
      contentsVersion_(contentsVersion),
      largestAnswer_(largestAnswer) {}

void HttpRequesterForClient::Update(TimeSpan deltaTime) {
  for (auto task = updateTaskList_.begin(); task != updateTaskList_.end();) {
    task = IsFinished(*task, deltaTime) ? updateTaskList_.erase(task) : std::next(task);
  }
  updateTaskList_.splice(updateTaskList_.end(), waitUpdateTaskList_);
}

bool HttpRequesterForClient::IsFinished(RequestTask& task, TimeSpan deltaTime) {
  try {
    return task.CheckExpire(deltaTime, httpResponseSerializer_, unhandledErrorCallback_);
  } catch (const std::exception& error) {
    unhandledErrorCallback_("CheckExpire, unhandled exception", &error);
    return true;
  }
}

void HttpRequesterForClient::Bind(const StaticType& type, std::string_view page) {
  const std::string url = fmt::format("{}/{}", host_, page);
  const auto is_page = [&](const auto& entry) { return entry.second == url; };
  if (std::ranges::any_of(packetToUrlTable_, is_page)) return;
  if (!packetToUrlTable_.emplace(type.objectType, url).second) {
    throw std::logic_error(type.objectName + " is already bound to another page");
  }
}

const std::string& HttpRequesterForClient::UrlOf(const StaticType& type) const {
  const auto found = packetToUrlTable_.find(type.objectType);
  if (found == packetToUrlTable_.end()) {
    throw std::logic_error("can not support packet or not bind packet : " + type.objectName);
  }
  return found->second;
}

}  // namespace plumtail
