#pragma once

#include <string_view>
#include <vector>

#include "engine/layout/layouts.h"
#include "engine/scene/node.h"

// For a list that keeps its slots, and reuses them by position.
namespace plumtail {

// Shows the list's slot at `index`. The one after the last is made from `layout`.
template <typename Slot>
Slot& SlotAt(Node& list, size_t index, std::string_view layout) {
  const std::vector<Ref<Node>> slots = list.Children();
  Node& slot = index < slots.size() ? *slots[index] : *Instantiate(layout, list);
  slot.SetActive(true);
  return *slot.Require<Slot>();
}

// Hides all but the first `count`.
inline void HideOthers(const Node& list, size_t count) {
  const std::vector<Ref<Node>> slots = list.Children();
  for (size_t i = count; i < slots.size(); ++i) slots[i]->SetActive(false);
}

}  // namespace plumtail
