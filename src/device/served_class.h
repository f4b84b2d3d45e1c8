#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/os/bridge.h"

namespace plumtail {

// Puts the methods of one class on the bridge.
class ServedClass {
 public:
  ServedClass(Bridge& bridge, std::string name) : bridge_(bridge), name_(std::move(name)) {}

  // The one instance of a class, which callers get from "GetInstance".
  static ServedClass InstanceOf(Bridge& bridge, const std::string& name) {
    const std::string instance = name + "#instance";
    ServedClass(bridge, name).Serve("GetInstance", [instance] { return instance; });
    return {bridge, instance};
  }

  // The body may leave out the arguments, the result or both.
  template <typename Body>
  void Serve(std::string_view method, Body body) const {
    bridge_.Serve(name_, method, [body](const Bridge::Arguments& arguments) -> BridgeValue {
      const auto call = [&] {
        if constexpr (std::is_invocable_v<Body>) {
          return body();
        } else {
          return body(arguments);
        }
      };
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return {};
      } else {
        return call();
      }
    });
  }

 private:
  Bridge& bridge_;
  std::string name_;
};

}  // namespace plumtail
