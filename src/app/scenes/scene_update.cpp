/*
 * Brings the game's data up to date and loads it, each step starting the next from its callback.
 * After the push setup come the server's config, the download, the tables of data.vireo3d, the
 * language, and the display bundles one by one; then "Title" opens. The tables come before the
 * language because the list to choose from is one of them. A config problem is told to the player,
 * and a failed download or unreadable data leads back to StartDownload.
 */
#include "app/scenes/scene_update.h"

#include <algorithm>

#include "app/notice/ui_notice.h"
#include "app/options/saved_options.h"
#include "app/scenes/display_bundles.h"
#include "app/update/assetbundle_download_control.h"
#include "app/update/update_list.h"
#include "base/format.h"
#include "base/log.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/files/public_system.h"
#include "core/main_system.h"
#include "core/save/plain_store.h"
#include "core/sound/sound_system.h"
#include "engine/os/desktop.h"
#include "net/gateway/http_manager.h"
#include "sdk/money/game_ad_manager.h"
#include "ui/interface_manager.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

constexpr char kFirstDownloadKey[] = "firstDownload";
constexpr char kContentVersionKey[] = "contentVersion";
constexpr char kMapZoomKey[] = "MapZoom";
constexpr SettingId kContentVersion{"contentVersion"};
constexpr char kTableOfTables[] = "db_v3";

// False when the tables cannot be read.
template <typename Work>
bool ReadsTables(Work work) {
  // Only these two errors count as unreadable tables; anything else thrown passes through.
  try {
    work();
    return true;
  } catch (const DataError& error) {
    LogWarning("{}", error.what());
  } catch (const FormatError& error) {
    LogWarning("{}", error.what());
  }
  return false;
}

void ReplaceTables(const Bundle& bundle) {
  const std::vector<std::string>& kept = MainSystem::Instance().isDontUpdateDB;
  // The table of tables goes first, because the loop reads the names of the others from its new
  // content.
  Tables().UpdateDB(bundle, kTableOfTables);
  for (const std::string& table : Tables().GetStringDataAll(kTableOfTables, "db_name")) {
    if (std::ranges::find(kept, table) == kept.end()) Tables().UpdateDB(bundle, table);
  }
}

}  // namespace

void Scene_Update::OnStart() {
  MainSystem& main = MainSystem::Instance();
  // A saved language outranks the device's, which Scene_Start has set.
  if (const std::string language = SavedLanguage(); !language.empty()) main.SetLang(language);
  SoundSystem::Instance().StopBGM();
  theConfig_ = Owner().Require<CheckConfig>();
  theDownloadUI_ = Find<UI_DownloadAssetbundle>("DownloadPanel");
  Ui().ResetWindowStep();
  // A window that showed the banner has gone with its scene, without closing.
  GameAdManager::Instance().RemoveBanner();
  main.RewardPictureList.reset();
  Save::Delete(kMapZoomKey);
  main.AB_List.clear();
  PushManager::Instance().InitPush(Guard([this] { OnCompletePushNotification(); }));
}

void Scene_Update::OnCompletePushNotification() {
  theConfig_->CheckConfigFile(
      [this](const ServerConfig& config) { OnCompleteCheckConfig(config); });
}

void Scene_Update::OnCompleteCheckConfig(const ServerConfig& config) {
  const auto retry = [this] { RetryConnectConfig(); };
  // The first problem found ends the check. The first two can be tried again, while an outdated
  // client only gets a link to the store.
  if (config.isNoneFile) return Tell("Config file not found on server.", retry);
  if (!config.ServerStateLive) return Tell(config.ServerStateString, retry);
  if (config.isUpdateClient) return Tell(Db().GetDefaultText("upgrade_client"), GoStore);

  MainSystem::Instance().ContentVersion = config.ContentsVertion;
  resource_folder_ = config.ResourceFolder;
  // LoadDatabase saves a version only after the tables have been read, so an update broken off
  // before that is offered again. With equal versions the download step still runs, but without
  // asking.
  if (Load::LoadString(kContentVersionKey) == config.ContentsVertion) return StartDownload();
  OfferDownload(config);
}

void Scene_Update::GoStore() { Desktop::Get().OpenLink(MainSystem::Instance().market_url); }

void Scene_Update::OfferDownload(const ServerConfig& config) {
  // Before the first complete download the size is that of everything, afterwards that of the
  // update.
  const std::string& size =
      Load::LoadBool(kFirstDownloadKey) ? config.UpdateSize : config.TotalSize;
  Ui().OpenDialogue(Format(Db().GetDefaultText("download_alert_new"), size), Guard([this] {
                      // New content is news, even to a player who has silenced today's notices.
                      MainSystem::DeleteLocal_String(kNoticeRecordKey);
                      StartDownload();
                    }));
}

void Scene_Update::StartDownload() {
  Owner().Require<AssetbundleDownloadControl>()->AssetDownloadStart(
      resource_folder_, kUpdateListName,
      [this](bool result) { ResultAssetBundleDownload(result); });
}

void Scene_Update::ResultAssetBundleDownload(bool result) {
  if (!result) {
    constexpr char kFailed[] = "Download Failed!";
    Log(LogLevel::Warning, kFailed);
    return Tell(kFailed, [this] { StartDownload(); });
  }
  Save::SaveBool(kFirstDownloadKey, true);
  theDownloadUI_->ShowPanel([this] { OnCompleteShowProgressPanel(); });
}

// Clears the way for a fresh download: the list is deleted, the panel closed, and the trouble told
// as a failed download, whose OK calls StartDownload.
void Scene_Update::FailOnDamagedData() {
  // The list still calls the file current, and would keep it from being fetched again.
  AssetBundle_Downloader::instance().Delete_Local_UpdateList();
  theDownloadUI_->ClosePanel([this] { ResultAssetBundleDownload(false); });
}

void Scene_Update::OnCompleteShowProgressPanel() {
  theDownloadUI_->UpdateUIForFileName("Loading Data Files");
  theDownloadUI_->UpdateUIForFileDownload(0);
  PublicSystem::Instance().theAssetBundle->GetSingleAssetBundle(
      "data.vireo3d", Guard([this](const BundlePtr& bundle) { UpdateDatabaseList(bundle); }));
}

void Scene_Update::UpdateDatabaseList(const BundlePtr& bundle) {
  // The test for null must stay first, since ReplaceTables takes the bundle by reference.
  if (!bundle || !ReadsTables([&] { ReplaceTables(*bundle); })) return FailOnDamagedData();
  MainSystem::Instance().AB_List.push_back(bundle);
  ChooseLanguage();
}

void Scene_Update::ChooseLanguage() {
  const MainSystem& main = MainSystem::Instance();
  // Asks only a new user who has a choice and has not made one; others keep the language already
  // set.
  if (main.isNewUser && HasLanguageChoice() && SavedLanguage().empty()) {
    Ui().OpenSelectLanguage(Guard([this](const std::string& language) { LoadDatabase(language); }));
  } else {
    LoadDatabase(std::string(main.Lang));
  }
}

void Scene_Update::LoadDatabase(const std::string& language) {
  // The language is set first because DisplayBundles picks the title bundle by it.
  UseLanguage(language);
  if (!ReadsTables([] { Db().PreLoadBrimDatabase(); })) return FailOnDamagedData();
  Save::SaveString(kContentVersionKey, SettingText(kContentVersion));
  AssetLoadStep_ = 0;
  AssetLoadStart();
}

// Loads one bundle per call. The list is built anew each time and AssetLoadStep_ indexes it, so
// its order and length must not change on the way. With nine bundles, steps 0 to 8 load and step 9
// ends the chain.
void Scene_Update::AssetLoadStart() {
  const std::vector<DisplayBundle> bundles = DisplayBundles();
  if (AssetLoadStep_ == bundles.size()) return CompleteLoadAssetBundle();
  PublicSystem::Instance().theAssetBundle->GetSingleAssetBundle(
      bundles[AssetLoadStep_].file,
      Guard([this](const BundlePtr& bundle) { CompleteAssetLoad(bundle); }));
}

void Scene_Update::CompleteAssetLoad(const BundlePtr& bundle) {
  // A bundle that cannot be had is passed over: its lookup keeps what it held, and the loading
  // goes on.
  if (bundle) {
    DisplayBundles()[AssetLoadStep_].fill(*bundle);
    MainSystem::Instance().AB_List.push_back(bundle);
  }
  ++AssetLoadStep_;
  AssetLoadStart();
}

void Scene_Update::CompleteLoadAssetBundle() {
  theDownloadUI_->UpdateUIForFileDownload(1);
  HttpManager::Instance()->Initialize(SettingInt(kContentVersion));
  // If the player has just come back, that dropped the clock's request, which would lift the cover.
  Ui().ShowLoading(false);
  MainSystem::Instance().LoadScene("Title");
}

void Scene_Update::Tell(const std::string& message, Callback<> then) {
  // With a single button its text needs no check.
  Ui().OpenSelectButtons(message, {"OK"}, Guard([then](const std::string&) { then(); }), 0);
}

}  // namespace plumtail
