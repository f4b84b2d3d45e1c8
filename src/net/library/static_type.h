#pragma once

#include <string>
#include <typeindex>

namespace plumtail {

// What the requester knows of a packet's type.
struct StaticType {
  template <typename T>
  static const StaticType& Of() {
    static const StaticType type(typeid(T));
    return type;
  }

  explicit StaticType(const std::type_info& type);

  std::type_index objectType;
  std::string objectName;  // Without its namespace.
};

}  // namespace plumtail
