#include "sdk/publisher/game_event_mgr.h"

#include <algorithm>
#include <ranges>

#include "base/log.h"

namespace plumtail {
namespace {

const std::map<TGlobalEvents, const char*> kEventNames = {
    {TGlobalEvents::PAUSE_GAME, "PAUSE_GAME"},
    {TGlobalEvents::LIVE_GAME, "LIVE_GAME"},
    {TGlobalEvents::APP_ISBACKGROUND, "APP_ISBACKGROUND"},
    {TGlobalEvents::APP_ISFOCUS, "APP_ISFOCUS"},
    {TGlobalEvents::UI_LOCALIZE, "UI_LOCALIZE"},
    {TGlobalEvents::RECORD_PURCHASE_REQUEST, "RECORD_PURCHASE_REQUEST"},
    {TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS, "RECORD_PURCHASE_PURCHASE_SUCCESS"},
    {TGlobalEvents::RECORD_PURCHASE_PURCHASE_FAIL, "RECORD_PURCHASE_PURCHASE_FAIL"},
    {TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESSONLY, "RECORD_PURCHASE_PURCHASE_SUCCESSONLY"},
};

int64_t CompositeKey(const EventKey& key, GameEventMgr::Layer layer) {
  return static_cast<int64_t>(layer) * TEventLayer::maxEventCount + key.number;
}

bool CheckRange(const EventKey& key) {
  if (key.number >= 0 && key.number < TEventLayer::maxEventCount) return true;
  LogWarning("键值超出TEventLayer的极限范围:{}", key.name);
  return false;
}

}  // namespace

EventKey::EventKey(TGlobalEvents key)
    : number(static_cast<int>(key)),
      name(kEventNames.contains(key) ? kEventNames.at(key) : std::to_string(number)) {}

bool GameEventMgr::Subscribe(const EventKey& key, OnEvent fun, Layer layer) {
  if (!CheckRange(key)) return false;
  auto& listeners = mAllListenerMap[CompositeKey(key, layer)];
  if (!listeners) listeners = std::make_shared<ListenerWrap>();
  if (listeners->Add(fun)) return true;
  LogWarning("Already Register Same Event:{}", key.name);
  return false;
}

void GameEventMgr::Unsubscribe(const EventKey& key, OnEvent fun, Layer layer) {
  const auto found = mAllListenerMap.find(CompositeKey(key, layer));
  if (found != mAllListenerMap.end()) found->second->Remove(fun);
}

bool GameEventMgr::Send(const EventKey& key, Layer layer, const EventParameters& param) {
  if (!CheckRange(key)) return false;
  const auto found = mAllListenerMap.find(CompositeKey(key, layer));
  if (found == mAllListenerMap.end()) return false;
  // A callback may clean the list out of the map.
  const std::shared_ptr<ListenerWrap> listeners = found->second;
  listeners->Fire(static_cast<int>(found->first), param);
  return true;
}

void GameEventMgr::CleanUp(Layer layer) {
  std::erase_if(mAllListenerMap, [layer](const auto& entry) {
    if (entry.first / TEventLayer::maxEventCount != static_cast<int>(layer)) return false;
    entry.second->RemoveAll();
    return true;
  });
}

void GameEventMgr::CleanUpAll() {
  for (const auto& [key, listeners] : mAllListenerMap) listeners->RemoveAll();
  mAllListenerMap.clear();
}

bool GameEventMgr::ListenerWrap::Add(OnEvent listener) {
  if (std::ranges::count(mEventList | std::views::values, listener) > 0) return false;
  mEventList.emplace(added_++, listener);
  return true;
}

void GameEventMgr::ListenerWrap::Remove(OnEvent listener) {
  std::erase_if(mEventList, [&](const auto& entry) { return entry.second == listener; });
}

void GameEventMgr::ListenerWrap::Fire(int key, const EventParameters& param) {
  for (auto next = mEventList.begin(); next != mEventList.end();) {
    const auto [order, listener] = *next;
    listener(key, param);
    next = mEventList.upper_bound(order);
  }
}

}  // namespace plumtail
