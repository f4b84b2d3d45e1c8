#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/service.h"

namespace plumtail {

class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument or result of a call over the bridge. Reading it as another type throws BridgeError.
class BridgeValue {
 public:
  BridgeValue() = default;
  BridgeValue(bool flag) : value_(flag) {}
  BridgeValue(int number) : value_(int64_t{number}) {}
  BridgeValue(int64_t number) : value_(number) {}
  BridgeValue(std::string text) : value_(std::move(text)) {}
  BridgeValue(std::string_view text) : value_(std::string(text)) {}
  BridgeValue(const char* text) : value_(std::string(text)) {}

  bool IsNothing() const { return value_.index() == 0; }
  bool Flag() const { return As<bool>(); }
  int64_t Number() const { return As<int64_t>(); }
  const std::string& Text() const { return As<std::string>(); }

  bool operator==(const BridgeValue&) const = default;

 private:
  template <typename T>
  const T& As() const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw BridgeError("A bridge value has another type than expected");
  }

  std::variant<std::monostate, bool, int64_t, std::string> value_;
};

// Calls the device's services by the name of their class and method. Those that answer later do so
// with Stage::Post.
class Bridge : public Service<Bridge> {
 public:
  using Arguments = std::vector<BridgeValue>;
  using Method = std::function<BridgeValue(const Arguments&)>;

  // Replaces an earlier method of that name.
  void Serve(std::string_view service, std::string_view method, Method body) {
    methods_[Key(service, method)] = std::move(body);
  }

  // Throws BridgeError when nothing serves the method.
  BridgeValue Call(std::string_view service, std::string_view method,
                   const Arguments& arguments = {}) const {
    const auto found = methods_.find(Key(service, method));
    if (found == methods_.end()) throw BridgeError("Nothing serves " + Key(service, method));
    return Method(found->second)(arguments);
  }

  // For a service that hands out its one instance, by name, from "GetInstance".
  BridgeValue CallInstance(std::string_view service, std::string_view method,
                           const Arguments& arguments = {}) const {
    return Call(Call(service, "GetInstance").Text(), method, arguments);
  }

 private:
  static std::string Key(std::string_view service, std::string_view method) {
    return std::string(service).append(".").append(method);
  }

  std::map<std::string, Method> methods_;
};

}  // namespace plumtail
