#include "home/components.h"

#include "engine/layout/layouts.h"
#include "home/room/components.h"

namespace plumtail {

void RegisterHomeComponents(Layouts& layouts) {
  RegisterRoomComponents(layouts);
  // By folder.
}

}  // namespace plumtail
