#pragma once

#include <stdexcept>

namespace plumtail {

// Base of the engine's parts. The Engine owns one of each, and code reaches it with T::Get().
template <typename T>
class Service {
 public:
  static T& Get() {
    if (!current_) throw std::logic_error("The engine is not running");
    return static_cast<T&>(*current_);
  }
  static bool Exists() { return current_ != nullptr; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() { current_ = this; }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace plumtail
