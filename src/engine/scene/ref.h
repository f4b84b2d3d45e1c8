#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace plumtail {

// Base of what a Ref can point at.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  const std::shared_ptr<bool>& Life() const { return life_; }

 protected:
  ~Referable() { *life_ = false; }

 private:
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointer_type);

// A weak handle to a node or component. It tests false once its object is gone, and throws
// std::logic_error when it is used then.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <typename U>
  requires std::convertible_to<U*, T*> Ref(U& object) : object_(&object), life_(object.Life()) {}
  template <typename U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : object_(other ? other.object_ : nullptr), life_(other.life_) {}

  explicit operator bool() const { return life_ && *life_; }
  T& operator*() const {
    if (!*this) ThrowDeadRef(typeid(T*));
    return *object_;
  }
  T* operator->() const { return &**this; }

  // Handles to nothing are all equal.
  bool operator==(const Ref& other) const { return *this ? life_ == other.life_ : !other; }

 private:
  template <typename>
  friend class Ref;

  T* object_ = nullptr;
  std::shared_ptr<const bool> life_;
};

}  // namespace plumtail
