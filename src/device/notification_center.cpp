#include "device/notification_center.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

constexpr char kService[] = "NotificationCenter";

Path PendingFile() { return Engine::Get().DataFolder() / "notifications.json"; }

}  // namespace

Ref<NotificationCenter> NotificationCenter::Install() {
  const Ref<Node> node = CreateNode(kService);
  node->KeepAcrossScenes();
  return node->Add<NotificationCenter>();
}

void NotificationCenter::OnCreate() {
  Load();
  Engine::Get().while_away = Guard([this] { ShowDue(); });

  // A desktop asks nobody's leave.
  Bridge::Get().Serve(kService, "RequestAuthorization", [](auto&) { return BridgeValue(); });
  const Ref<NotificationCenter> self = *this;
  Bridge::Get().Serve(kService, "Add", [self](const Bridge::Arguments& given) {
    self->Add(given.at(0).Number(), given.at(1).Text(), given.at(2).Text(), given.at(3).Number());
    return BridgeValue();
  });
  Bridge::Get().Serve(kService, "RemovePending", [self](const Bridge::Arguments& given) {
    self->Withdraw(given.at(0).Number());
    return BridgeValue();
  });
}

void NotificationCenter::Add(int64_t id, std::string title, std::string body,
                             int64_t after_seconds) {
  if (after_seconds <= 0) throw BridgeError("The notification's time has already passed");
  const DateTime due = Clock::Get().UtcNow().AddSeconds(static_cast<double>(after_seconds));
  pending_[id] = {std::move(title), std::move(body), due};
  Store();
}

void NotificationCenter::Withdraw(int64_t id) {
  if (pending_.erase(id) > 0) Store();
}

void NotificationCenter::ShowDue() {
  const DateTime now = Clock::Get().UtcNow();
  const size_t shown = std::erase_if(pending_, [now](const auto& entry) {
    const auto& [title, body, due] = entry.second;
    if (due > now) return false;
    Desktop::Get().StartProgram({"notify-send", "--app-name=Plumtail", "--", title, body});
    return true;
  });
  if (shown > 0) Store();
}

void NotificationCenter::Load() {
  const auto text = ReadFile(PendingFile());
  if (!text) return;
  try {
    for (const auto& entry : nlohmann::json::parse(*text)) {
      const DateTime due(entry.at("due").get<int64_t>(), DateTimeKind::Utc);
      if (due <= Clock::Get().UtcNow()) continue;
      pending_[entry.at("id")] = {entry.at("title"), entry.at("body"), due};
    }
  } catch (const std::exception& error) {
    LogWarning("Cannot read the pending notifications: {}", error.what());
  }
}

void NotificationCenter::Store() const {
  auto entries = nlohmann::json::array();
  for (const auto& [id, pending] : pending_) {
    entries.push_back({{"id", id},
                       {"title", pending.title},
                       {"body", pending.body},
                       {"due", pending.due.Ticks()}});
  }
  try {
    WriteFile(PendingFile(), entries.dump(2));
  } catch (const std::exception& error) {
    LogWarning("Cannot keep the pending notifications: {}", error.what());
  }
}

}  // namespace plumtail
