#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "core/kept_component.h"
#include "engine/scene/stage.h"

namespace plumtail {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Called once, on an instance that the creator has just made.
  virtual void OnSingletonInit() {}
};

struct SingletonCreator {
  // T keeps its constructor private, and makes this its friend.
  template <typename T>
  static std::unique_ptr<T> CreateSingleton() {
    static_assert(!std::is_default_constructible_v<T>, "Non-public ctor() not found!");
    std::unique_ptr<T> made(new T);
    made->OnSingletonInit();
    return made;
  }

  // The active component of that type, or a new one that outlives its scene.
  template <typename T>
  static Ref<T> CreateSingletonMono() {
    if (const Ref<T> found = FindInScene<T>()) return found;
    Ref<T> made;
    KeptComponent(made, "[Singleton]" + TypeName(typeid(T))).OnSingletonInit();
    return made;
  }
};

// A plain object of which there is one, made on first use.
template <typename T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    const std::lock_guard lock(mLock);
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return *mInstance;
  }
  // Ends the instance. The next use makes a new one.
  static void Dispose() { mInstance.reset(); }

 private:
  static inline std::unique_ptr<T> mInstance;
  static inline std::mutex mLock;
};

// A component of which one is in use, found or made on first use.
template <typename T>
class SingletonMono : public Component, public ISingleton {
 public:
  static T& Instance() {
    if (!mInstance) mInstance = SingletonCreator::CreateSingletonMono<T>();
    return *mInstance;
  }

 protected:
  void OnDestroy() override { mInstance = nullptr; }

 private:
  static inline Ref<T> mInstance;
};

// A component that the phone's services address by the name of its node, T::kNodeName. The first
// one takes office and outlives its scene; a later one destroys itself.
template <typename T>
class OfficeHolder : public Component {
 public:
  static T& Instance() {
    return s_instance ? *s_instance : *CreateNode(T::kNodeName)->template Add<T>();
  }
  static bool Initialized() { return Instance().m_bInitialized; }

 protected:
  void OnCreate() override {
    if (s_instance) return Destroy();
    s_instance = static_cast<T&>(*this);
    Owner().KeepAcrossScenes();
    m_bInitialized = true;
  }

 private:
  static inline Ref<T> s_instance;
  bool m_bInitialized = false;
};

}  // namespace plumtail
