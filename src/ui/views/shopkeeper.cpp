#include "ui/views/shopkeeper.h"

#include "core/files/public_system.h"
#include "engine/motion/skeleton_view.h"

namespace plumtail {

void LoadShopkeeper(SkeletonView& view, SettingId figure, SettingId skin, Callback<> done) {
  const std::string name = SettingText(figure);
  const auto show = [&view, name, skin = SettingText(skin), done](const BundlePtr& bundle) {
    view.SetSkeleton(bundle ? bundle->skeletons.Find(Format("{0}_SkeletonData", name)) : nullptr);
    view.SetSkin(skin);
    view.Play("normal");
    Call(done);
  };
  PublicSystem::Instance().theAssetBundle->GetSingleAssetBundle(Format("{0}.vireo3d", name),
                                                                view.Guard(show));
}

}  // namespace plumtail
