/*
 * Opens bundles from the data folder and passes them to a callback. Both loader routines go
 * through OpenBundle, which strips the name, looks up its expected digest and opens the file.
 * PublicSystem supplies the shared loader, and its OnCreate must have run before Instance is used.
 */
#include "core/files/public_system.h"

#include "base/cipher.h"
#include "base/log.h"
#include "core/extensions/string_extensions.h"
#include "core/files/bundle_file.h"
#include "core/hooks.h"
#include "engine/engine.h"

namespace plumtail {
namespace {

BundlePtr OpenBundle(std::string_view name) {
  const std::string file = ToReplaceNoneSpace(name);
  if (IsBundleFileName(file)) {
    // The resource server names each version by the file's MD5; another kind of version cannot be
    // checked.
    const std::optional<std::string> md5 =
        DecodeHex(hooks::bundle_version ? hooks::bundle_version(file) : "");
    BundlePtr bundle = Bundle::Open(Engine::Get().DataFolder() / file,
                                    md5 && md5->size() == kMd5Bytes ? *md5 : "");
    // Any empty result is reported, a missing file as well as a failed check.
    if (!bundle && hooks::forget_bundle) hooks::forget_bundle(file);
    return bundle;
  }
  LogWarning("\"{}\" is not the name of a bundle", name);
  return nullptr;
}

}  // namespace

Routine AssetBundleLoader::GetSingleAssetBundle(std::string name, dlg_LoadAB next) {
  co_await NextFrame();
  Call(next, OpenBundle(name));
}

Routine AssetBundleLoader::GetAssetBundles(std::vector<std::string> names, dlg_LoadABs handler) {
  std::vector<BundlePtr> bundles;
  for (const std::string& name : names) {
    co_await NextFrame();
    // Failures are stored as empty entries, so each bundle keeps the position of its name. Waiting
    // before each one spreads the opening over several frames.
    bundles.push_back(OpenBundle(name));
  }
  Call(handler, std::move(bundles));
}

void PublicSystem::OnCreate() {
  instance_ = *this;
  theAssetBundle = Owner().Require<AssetBundleLoader>();
  Owner().KeepAcrossScenes();
}

}  // namespace plumtail
