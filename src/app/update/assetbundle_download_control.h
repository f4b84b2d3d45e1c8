#pragma once

#include <string>

#include "app/update/asset_bundle_downloader.h"
#include "app/update/ui_download_assetbundle.h"

namespace plumtail {

// Runs the downloader on one folder of the resource server, and shows its progress on the panel
// "DownloadPanel" below this node.
class AssetbundleDownloadControl final : public Component {
 public:
  // The handler gets true once every bundle is up to date.
  void AssetDownloadStart(std::string folder, std::string file_name, Callback<bool> result_handler);

 private:
  void OnCreate() override;
  void OnCompleteShowProgressPanel();

  void UpdateState_Observer(AssetBundle_Downloader::UPDATE_STATE state, const std::string& message);
  void progress_CurrentAssetBundle(float value);
  void progress_AllCountAssetBundle(int total, int number);
  void progress_CurrentFileName(const std::string& name);

  void AssetBundleDownloadComplete();
  void AssetBundleDownloadFailed();
  static void OnFinishDownloadAssetbundle();
  void ShowStage(const std::string& text, float share);

  Ref<UI_DownloadAssetbundle> theDownloadUI_;
  std::string m_cfgFolder;
  std::string m_cfgFileName;
  Callback<bool> m_ResultHandler;
};

}  // namespace plumtail
