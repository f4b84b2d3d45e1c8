/*
 * Connects the downloader to the progress panel and reduces its states to a yes or no for the
 * caller. AssetDownloadStart keeps the request and opens the panel, whose completion sets up the
 * downloader and starts it. From then on the downloader's callbacks drive the panel, until
 * completion or a failure closes it and passes the result to m_ResultHandler.
 */
#include "app/update/assetbundle_download_control.h"

#include "base/format.h"
#include "base/log.h"
#include "core/main_system.h"

namespace plumtail {

using UpdateState = AssetBundle_Downloader::UPDATE_STATE;

void AssetbundleDownloadControl::OnCreate() {
  theDownloadUI_ = Find<UI_DownloadAssetbundle>("DownloadPanel");
}

void AssetbundleDownloadControl::AssetDownloadStart(std::string folder, std::string file_name,
                                                    Callback<bool> result_handler) {
  m_cfgFolder = std::move(folder);
  m_cfgFileName = std::move(file_name);
  m_ResultHandler = std::move(result_handler);
  // The panel calls back at once, and the callback reads the folder and file name, so this must
  // come after the fields are set.
  theDownloadUI_->ShowPanel([this] { OnCompleteShowProgressPanel(); });
}

void AssetbundleDownloadControl::OnCompleteShowProgressPanel() {
  AssetBundle_Downloader& downloader = AssetBundle_Downloader::instance();
  // For the folder "r12" the address ends in "/Android/r12", and the update list is looked for
  // there beside the bundles.
  downloader.Set_Paths(
      Format("{0}/Android/{1}", MainSystem::Instance().ResourceServerURL, m_cfgFolder),
      m_cfgFileName);
  downloader.Set_ProgressReceiver(
      Guard([this](float value) { progress_CurrentAssetBundle(value); }),
      Guard([this](int total, int number) { progress_AllCountAssetBundle(total, number); }),
      Guard([this](const std::string& name) { progress_CurrentFileName(name); }));
  downloader.Set_StateObserver(Guard([this](UpdateState state, const std::string& message) {
    UpdateState_Observer(state, message);
  }));
  // Comes last because it reports Init_UpdateList before it returns, which an observer set later
  // would miss.
  downloader.Start_Update();
}

// Updating needs no branch, as the progress receivers show that phase. A failure's message goes to
// the log only; the caller just gets false.
void AssetbundleDownloadControl::UpdateState_Observer(UpdateState state,
                                                      const std::string& message) {
  if (state == UpdateState::Init_UpdateList) {
    ShowStage("Check Update", 0);
  } else if (state == UpdateState::Updating_Complete) {
    AssetBundleDownloadComplete();
  } else if (AssetBundle_Downloader::IsFailure(state)) {
    LogWarning("The update ended in state {}: {}", static_cast<int>(state), message);
    AssetBundleDownloadFailed();
  }
}

void AssetbundleDownloadControl::progress_CurrentAssetBundle(float value) {
  theDownloadUI_->UpdateUIForFileDownload(value);
}

void AssetbundleDownloadControl::progress_AllCountAssetBundle(int total, int number) {
  // The number arrives before its bundle is fetched: with 4 bundles the bar starts at 0.25 and
  // stands at 1 while the last is still loading. A total of 0 gives 0 instead of a division by
  // zero.
  theDownloadUI_->UpdateUIForTotal(total > 0 ? static_cast<float>(number) / total : 0);
}

void AssetbundleDownloadControl::progress_CurrentFileName(const std::string& name) {
  // Cuts at the first dot, so "ui.menu.bundle" shows as "ui". Without a dot, find gives npos and
  // the whole name stays.
  theDownloadUI_->UpdateUIForFileName(name.substr(0, name.find('.')));
}

void AssetbundleDownloadControl::AssetBundleDownloadComplete() {
  ShowStage("Download Complete!", 1);
  theDownloadUI_->ClosePanel(OnFinishDownloadAssetbundle);
  Call(m_ResultHandler, true);
}

void AssetbundleDownloadControl::AssetBundleDownloadFailed() {
  theDownloadUI_->ClosePanel(OnFinishDownloadAssetbundle);
  Call(m_ResultHandler, false);
}

void AssetbundleDownloadControl::OnFinishDownloadAssetbundle() {
  LogInfo("Assetbundle Download Finish");
}

void AssetbundleDownloadControl::ShowStage(const std::string& text, float share) {
  theDownloadUI_->UpdateUIForFileName(text);
  theDownloadUI_->UpdateUIForFileDownload(share);
  theDownloadUI_->UpdateUIForTotal(share);
}

}  // namespace plumtail
