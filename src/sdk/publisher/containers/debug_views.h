#pragma once

#include <ranges>
#include <vector>

// What a debugger shows of a SerializableDictionary: `Items` is a copy of its pairs, its keys or
// its values, in the order of a walk. A view must not outlive its dictionary.
namespace plumtail {

template <typename Dictionary, auto Pick>
class DebugView {
 public:
  explicit DebugView(const Dictionary& dictionary) : dictionary_(dictionary) {}

  auto Items() const {
    std::vector<std::ranges::range_value_t<decltype(Pick(dictionary_))>> items;
    for (const auto& item : Pick(dictionary_)) items.push_back(item);
    return items;
  }

 private:
  const Dictionary& dictionary_;
};

template <typename Dictionary>
using IDictionaryDebugView = DebugView<Dictionary, std::views::all>;
template <typename Dictionary>
using DictionaryKeyCollectionDebugView = DebugView<Dictionary, std::views::keys>;
template <typename Dictionary>
using DictionaryValueCollectionDebugView = DebugView<Dictionary, std::views::values>;

}  // namespace plumtail
