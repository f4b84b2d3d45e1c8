#include "codec/type_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace plumtail {

// Comparing two different types' names costs a string compare each, so the identities of the
// type objects, which one program shares, are tried first.
int32_t TypeModel::GetKeyImpl(const std::type_info& type) const {
  auto found = std::ranges::find(knownTypes_, &type, &KnownType::type);
  if (found == knownTypes_.end()) {
    found = std::ranges::find_if(knownTypes_,
                                 [&](const KnownType& known) { return *known.type == type; });
  }
  return found == knownTypes_.end() ? kNoKey : static_cast<int32_t>(found - knownTypes_.begin());
}

int32_t TypeModel::ExpectedKey(const std::type_info& type) const {
  const int32_t key = GetKeyImpl(type);
  if (key == kNoKey) {
    throw std::logic_error(
        fmt::format("type is not expected, and no contract can be inferred: {}", type.name()));
  }
  return key;
}

const TypeModel::KnownType* TypeModel::Find(int32_t key, const std::type_info& type) const {
  if (key < 0 || key >= std::ssize(knownTypes_)) return nullptr;
  if (knownTypes_[key].type != &type && *knownTypes_[key].type != type) throw std::bad_cast();
  return &knownTypes_[key];
}

}  // namespace plumtail
