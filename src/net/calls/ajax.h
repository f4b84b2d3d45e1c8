#pragma once

#include "engine/scene/component.h"

namespace plumtail {

// Base of the components that hold one feature's server calls.
//
// A call sends one request. When the server accepts it, the player's state changes and then the
// handler gets true; when it refuses, nothing changes and the handler gets false. When no answer
// comes the gateway offers a resend or restarts the game, and the handler is not called for that.
//
// The state must change even if the screen has closed meanwhile. So the calls are static, and work
// with or without a component; a handler that touches a screen must be wrapped in Guard.
class Ajax : public Component {};

}  // namespace plumtail
