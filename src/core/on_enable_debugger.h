#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace plumtail {

// Put on a node to see in the log when it is switched on and off.
class OnEnableDebugger final : public Component {
 private:
  void OnEnable() override { LogInfo("ENABLE"); }
  void OnDisable() override { LogInfo("DISABLE"); }
};

}  // namespace plumtail
