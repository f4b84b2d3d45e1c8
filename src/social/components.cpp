#include "social/components.h"

#include "engine/layout/layouts.h"

namespace plumtail {

void RegisterSocialComponents([[maybe_unused]] Layouts& layouts) {
  // By folder.
}

}  // namespace plumtail
