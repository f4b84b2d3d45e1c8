#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/scene/component.h"

namespace plumtail {

// Opens the bundles that have been downloaded into the data folder. It keeps none of them. It
// outlives the screens that call it, so a completion that touches one must be wrapped in Guard.
class AssetBundleLoader final : public Component {
 public:
  // A bundle is empty when its file is missing or damaged, or its name is not a bundle's.
  using dlg_LoadAB = Callback<BundlePtr>;
  using dlg_LoadABs = Callback<std::vector<BundlePtr>>;

  // A name is that of the file, extension included. Its spaces are ignored.
  Routine GetSingleAssetBundle(std::string name, dlg_LoadAB next);
  Routine GetAssetBundles(std::vector<std::string> names, dlg_LoadABs handler);
};

// Lets every scene find the one bundle loader. It survives scene loads.
class PublicSystem final : public Component {
 public:
  static PublicSystem& Instance() { return *instance_; }

  Ref<AssetBundleLoader> theAssetBundle;

 private:
  void OnCreate() override;

  static inline Ref<PublicSystem> instance_;
};

}  // namespace plumtail
