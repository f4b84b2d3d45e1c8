#include "collection/components.h"

#include "collection/book/ui_logo_image_controll.h"
#include "engine/layout/layouts.h"

namespace plumtail {

void RegisterCollectionComponents(Layouts& layouts) {
  layouts.Register<UI_LogoImageControll>("UI_LogoImageControll");
}

}  // namespace plumtail
