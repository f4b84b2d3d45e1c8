#pragma once

#include <map>
#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace plumtail {

// Stands in for a phone's notification service, as "NotificationCenter" on the bridge. Pending
// notifications are kept in the data folder. One that falls due while the game runs, minimised or
// not, is handed to the desktop; one that fell due while it did not run is dropped.
class NotificationCenter final : public Component {
 public:
  struct Notification {
    std::string title;
    std::string body;
    DateTime due;  // UTC
  };

  // Makes one that lasts as long as the engine.
  static Ref<NotificationCenter> Install();

  const std::map<int64_t, Notification>& Pending() const { return pending_; }

 private:
  void OnCreate() override;
  void OnFrame() override { ShowDue(); }

  void Add(int64_t id, std::string title, std::string body, int64_t after_seconds);
  void Withdraw(int64_t id);
  void ShowDue();
  void Load();
  void Store() const;

  std::map<int64_t, Notification> pending_;
};

}  // namespace plumtail
