#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// A debugging mark that a layout may put on a node. It has no behaviour.
class LocalPositionPrinter final : public Component {};

}  // namespace plumtail
