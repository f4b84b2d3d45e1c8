#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/publisher/singleton.h"

namespace plumtail {

struct TEventLayer {
  static constexpr int maxEventCount = 65536;
  enum class LayerEnum { KERNEL_EVT, UI_EVT, AUDIO_EVT, GAMEPLAY_EVT, TESSERAS_INTERNAL };
};

enum class TGlobalEvents {
  PAUSE_GAME = 1000,
  LIVE_GAME = 1001,
  APP_ISBACKGROUND = 1002,
  APP_ISFOCUS = 1003,
  UI_LOCALIZE = 1004,
  RECORD_PURCHASE_REQUEST = 6000,
  RECORD_PURCHASE_PURCHASE_SUCCESS = 6001,
  RECORD_PURCHASE_PURCHASE_FAIL = 6002,
  RECORD_PURCHASE_PURCHASE_SUCCESSONLY = 6003,
};

// A value of any enum, as the bus knows it.
struct EventKey {
  EventKey(TGlobalEvents key);
  template <typename Enum>
  requires std::is_enum_v<Enum> EventKey(Enum key)
      : number(static_cast<int>(key)), name(std::to_string(number)) {}

  int number;
  std::string name;
};

using EventParameters = std::vector<std::any>;

// A method of an object, which takes the composite key and the parameters. The object must
// unsubscribe before it goes.
class OnEvent {
 public:
  template <auto Method, typename T>
  static OnEvent Of(T& object) {
    return OnEvent(&object, [](void* target, int key, const EventParameters& param) {
      (static_cast<T*>(target)->*Method)(key, param);
    });
  }

  void operator()(int key, const EventParameters& param) const { call_(object_, key, param); }
  bool operator==(const OnEvent&) const = default;

 private:
  using Thunk = void (*)(void*, int, const EventParameters&);
  OnEvent(void* object, Thunk call) : object_(object), call_(call) {}

  void* object_;
  Thunk call_;
};

// The bus has nothing that can be set.
struct TGameEventMgrSettings {};

// The publisher's event bus. Each layer has its own range of keys.
class GameEventMgr final : public Singleton<GameEventMgr> {
 public:
  using Layer = TEventLayer::LayerEnum;

  // False for a key out of range, or a callback that is there already.
  bool Subscribe(const EventKey& key, OnEvent fun, Layer layer);
  void Unsubscribe(const EventKey& key, OnEvent fun, Layer layer);
  // False when nobody ever subscribed. During a send, a callback that is added is called too, and
  // one that is removed is not.
  bool Send(const EventKey& key, Layer layer, const EventParameters& param = {});

  void CleanUp(Layer layer);
  void CleanUpAll();
  // The bus is ready as soon as it exists.
  void InitModule() {}

 private:
  friend SingletonCreator;

  class ListenerWrap {
   public:
    bool Add(OnEvent listener);
    void Remove(OnEvent listener);
    void RemoveAll() { mEventList.clear(); }
    void Fire(int key, const EventParameters& param);

   private:
    // By the order of subscription, so that a walk can go on from a callback that has gone.
    std::map<uint64_t, OnEvent> mEventList;
    uint64_t added_ = 0;
  };

  GameEventMgr() = default;

  std::map<int64_t, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace plumtail
