#pragma once

#include <fmt/ranges.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

namespace plumtail {

// Two, three or four items that cannot be changed.
template <typename... T>
class SerializableTuple {
  static_assert(sizeof...(T) >= 2 && sizeof...(T) <= 4);

 public:
  SerializableTuple() = default;
  explicit SerializableTuple(T... items) : items_(std::move(items)...) {}

  const auto& Item1() const { return std::get<0>(items_); }
  const auto& Item2() const { return std::get<1>(items_); }
  const auto& Item3() const { return std::get<2>(items_); }
  const auto& Item4() const { return std::get<3>(items_); }

  bool operator==(const SerializableTuple&) const = default;

  int32_t GetHashCode() const {
    const auto hash_each = [](const T&... items) {
      return std::array<uint32_t, 4>{static_cast<uint32_t>(std::hash<T>()(items))...};
    };
    const auto mix = [](uint32_t a, uint32_t b) { return (a * 33) ^ b; };
    const auto [h1, h2, h3, h4] = std::apply(hash_each, items_);
    if (sizeof...(T) == 2) return static_cast<int32_t>(mix(h1, h2));
    return static_cast<int32_t>(mix(mix(h1, h2), sizeof...(T) == 3 ? h3 : mix(h3, h4)));
  }

  std::string ToString() const { return fmt::format("({})", fmt::join(items_, ", ")); }

 private:
  std::tuple<T...> items_;
};

}  // namespace plumtail
