/*
 * Derives a packet type's short name from its type_info, by demangling it and cutting everything
 * up to the last colon.
 */
#include "net/library/static_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace plumtail {
namespace {

std::string SimpleName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free; on failure it gives null and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

StaticType::StaticType(const std::type_info& type)
    : objectType(type), objectName(SimpleName(type)) {}

}  // namespace plumtail
