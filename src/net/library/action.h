#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace plumtail {

// An operation together with the object that it works on, if there is one. Holding an Action keeps
// that object alive, so the method may point at it without owning it.
template <typename... Arguments>
struct Action {
  std::function<void(Arguments...)> method;
  std::shared_ptr<const void> target;
};

// An Action that does not keep its object alive.
template <typename... Arguments>
class WeakReferenceAction {
 public:
  explicit WeakReferenceAction(const Action<Arguments...>& action)
      : method_(action.method), weakRefTarget_(action.target), has_target_(action.target) {}

  bool IsAlive() const { return !has_target_ || !weakRefTarget_.expired(); }

  // Throws std::logic_error when the object is gone.
  void Invoke(Arguments... arguments) const {
    const auto target = weakRefTarget_.lock();
    if (has_target_ && !target) {
      throw std::logic_error("WeakReferenceAction<T1, T2>, target is already deallocated - 1");
    }
    method_(arguments...);
  }

 private:
  std::function<void(Arguments...)> method_;
  std::weak_ptr<const void> weakRefTarget_;
  bool has_target_;
};

}  // namespace plumtail
