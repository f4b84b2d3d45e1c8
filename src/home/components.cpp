#include "home/components.h"

#include "engine/layout/layouts.h"

namespace plumtail {

void RegisterHomeComponents([[maybe_unused]] Layouts& layouts) {
  // By folder.
}

}  // namespace plumtail
