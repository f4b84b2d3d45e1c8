#pragma once

#include <string>

#include "app/update/check_config.h"
#include "app/update/ui_download_assetbundle.h"
#include "engine/assets/bundle.h"

namespace plumtail {

// Brings the client in line with the resource server, loads the tables and pictures, and goes on to
// the title. Every restart of the game begins here. The steps are declared in their order.
class Scene_Update final : public Component {
 private:
  void OnStart() override;

  void OnCompletePushNotification();
  void OnCompleteCheckConfig(const ServerConfig& config);
  void RetryConnectConfig() { OnCompletePushNotification(); }
  static void GoStore();

  void OfferDownload(const ServerConfig& config);
  void StartDownload();
  void ResultAssetBundleDownload(bool result);
  void FailOnDamagedData();

  void OnCompleteShowProgressPanel();
  void UpdateDatabaseList(const BundlePtr& bundle);
  void ChooseLanguage();
  void LoadDatabase(const std::string& language);

  void AssetLoadStart();
  void CompleteAssetLoad(const BundlePtr& bundle);
  void CompleteLoadAssetBundle();

  // A message with the single button "OK".
  void Tell(const std::string& message, Callback<> then);

  Ref<UI_DownloadAssetbundle> theDownloadUI_;
  Ref<CheckConfig> theConfig_;
  std::string resource_folder_;
  size_t AssetLoadStep_ = 0;
};

}  // namespace plumtail
