#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/scene/task.h"

namespace plumtail {

class Component;

// What a coroutine of a component returns:
//
//   Routine Kettle::Boil(int cups) {
//     co_await Seconds(cups * 30);
//     Whistle();
//   }
//
// Calling it runs it up to its first wait. It ends early when its component is disabled or
// destroyed. One routine can wait for another with co_await.
class Routine : public TaskHandle {
 public:
  class Promise;
  using TaskHandle::TaskHandle;
};

// Waits until a condition holds, which is tested once a frame from the next frame on.
class Wait {
 public:
  explicit Wait(std::function<bool()> is_over) : is_over_(std::move(is_over)) {}

 private:
  friend class Routine::Promise;
  std::function<bool()> is_over_;
};

Wait NextFrame();
// Of game time, which stands still at time scale 0.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Capture only `this` and references here: GCC 12 destroys other captures twice inside a co_await.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

class Routine::Promise {
 public:
  // Unconstrained, because GCC 12 passes the component in a form that converts to nothing. The
  // traits below check its type.
  template <typename Owner, typename... Arguments>
  explicit Promise(Owner&& owner, Arguments&&...) : owner_(owner) {}

  Routine get_return_object();
  std::suspend_never initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept;
  void return_void() {}
  void unhandled_exception();

  std::suspend_always await_transform(Wait wait);
  std::suspend_always await_transform(const Routine& other);

 private:
  class Runner;

  Component& owner_;
  Runner* runner_ = nullptr;
};

}  // namespace plumtail

template <typename Owner, typename... Arguments>
struct std::coroutine_traits<plumtail::Routine, Owner&, Arguments...> {
  static_assert(std::derived_from<Owner, plumtail::Component> && !std::is_const_v<Owner>,
                "A routine is a member function of a component, never a lambda");
  static_assert((... && (!std::is_reference_v<Arguments> && !std::is_pointer_v<Arguments> &&
                         !std::is_same_v<Arguments, std::string_view>)),
                "A routine outlives its call, so it takes its arguments by value");
  using promise_type = plumtail::Routine::Promise;
};
