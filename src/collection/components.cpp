#include "collection/components.h"

#include "engine/layout/layouts.h"

namespace plumtail {

void RegisterCollectionComponents([[maybe_unused]] Layouts& layouts) {
  // By folder.
}

}  // namespace plumtail
