#pragma once

#include <string>

#include "engine/scene/stage.h"

namespace plumtail {

// The one component of its kind, which is made on a node of that name if `instance` is empty. The
// node survives scene loads.
template <typename T>
T& KeptComponent(Ref<T>& instance, const std::string& node_name) {
  if (!instance) {
    const Ref<Node> node = CreateNode(node_name);
    node->KeepAcrossScenes();
    instance = node->Add<T>();
  }
  return *instance;
}

}  // namespace plumtail
