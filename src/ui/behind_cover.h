#pragma once

#include <utility>

#include "ui/interface_manager.h"

namespace plumtail {

// Shows the cover, and wraps the handler of the call that follows. The answer first hides the
// cover, also when the handler's window has gone by then.
template <typename Handler>
auto BehindCover(Handler handler) {
  Ui().ShowLoading(true);
  return [handler = std::move(handler)](const auto&... answer) mutable {
    Ui().ShowLoading(false);
    handler(answer...);
  };
}

}  // namespace plumtail
