/*
 * Compares the server's update list with the local one and fetches each bundle whose version
 * differs, one at a time. Start_Update fetches the list, Initialize_UpdateList fills the queue
 * Update_List_, and Process_UpdateList works on its front, saves the bytes and schedules itself
 * for the next. XmlDoc_local_ names the bundles taken to be on disk, so an entry leaves it before
 * its file is fetched again and comes back only after the file is written. Outcomes are reported
 * through StateChanger, which ends a run simply because no further step is scheduled. Set_Paths
 * must come before Start_Update, since all addresses and local paths are built from it.
 */
#include "app/update/asset_bundle_downloader.h"

#include <algorithm>
#include <system_error>

#include "app/update/resource_xml.h"
#include "core/files/bundle_file.h"
#include "core/files/file_manager.h"
#include "engine/engine.h"
#include "engine/os/download.h"
#include "engine/scene/stage.h"

namespace plumtail {
namespace {

using enum AssetBundle_Downloader::UPDATE_STATE;

// With 7 bundles the list is saved after numbers 3 and 6, and once more when the queue is empty. A
// run that breaks off after number 5 has 4 and 5 on disk but not in the saved list, so the next
// run fetches those two again.
constexpr int kBundlesPerListSave = 3;

}  // namespace

AssetBundle_Downloader& AssetBundle_Downloader::instance() {
  if (!instance_) instance_ = CreateNode("_AssetBundle_Downloader")->Add<AssetBundle_Downloader>();
  return *instance_;
}

void AssetBundle_Downloader::Set_Paths(std::string server, std::string filename) {
  Local_path_ = Engine::Get().DataFolder();
  Server_path_ = std::move(server);
  UpdateList_FileName_ = std::move(filename);
}

bool AssetBundle_Downloader::Set_TimeOut_Value(float limit) {
  if (limit <= 0) return false;
  Timeout_value_ = limit;
  return true;
}

void AssetBundle_Downloader::Set_ProgressReceiver(Callback<float> current,
                                                  Callback<int, int> counts,
                                                  Callback<const std::string&> file) {
  Progress_CurrentAssetBundle_ = std::move(current);
  Progress_AllCounts_ = std::move(counts);
  Progress_CurrentFile_ = std::move(file);
}

std::string AssetBundle_Downloader::Server_PathForBundle(std::string_view name) const {
  return UncachedAddress(Server_path_, name);
}

void AssetBundle_Downloader::Start_Update() {
  // A step left from an earlier run must not go on to use the queue that is cleared here.
  step_.Stop();
  Update_List_.clear();
  StateChanger(Init_UpdateList);
  Fetch(Server_Update_Path(), "",
        [this](std::string text) { Initialize_UpdateList(std::move(text)); });
}

bool AssetBundle_Downloader::Refresh_Update() {
  if (!IsFailure(current_State_)) return false;
  Start_Update();
  return true;
}

// The state stays as it was and the observer is not called. After a stop during Updating,
// Refresh_Update therefore refuses, and only Start_Update begins again.
bool AssetBundle_Downloader::Stop_Update() {
  if (current_State_ == Idle || current_State_ == Updating_Complete) return false;
  step_.Stop();
  return true;
}

bool AssetBundle_Downloader::Delete_Local_UpdateList() const {
  std::error_code ignored;
  // With an error code passed in, a failed deletion does not throw and reads as false, just like a
  // missing file.
  return std::filesystem::remove(Local_Update_Path(), ignored);
}

void AssetBundle_Downloader::Initialize_UpdateList(std::string server_text) {
  const std::optional<UpdateList> server_list = ParseUpdateList(std::move(server_text));
  if (!server_list) {
    return StateChanger(XmlException, "Not allow server update list : " + Server_Update_Path());
  }
  // The names become file names in the data folder, so all are checked before the local list
  // changes or anything is queued. One bad name rejects the whole list.
  if (!std::ranges::all_of(*server_list, IsBundleFileName, &UpdateItem::server_name)) {
    return StateChanger(File_Exception, "ArgumentException");
  }

  // A damaged list vouches for nothing, as a missing one does. Refusing it would end every later
  // update, and so every start, until someone deleted the file by hand.
  XmlDoc_local_ =
      ParseUpdateList(ReadFile(Local_Update_Path()).value_or("")).value_or(UpdateList());
  for (const UpdateItem& item : *server_list) QueueIfChanged(item);
  // It now lacks all that is about to be fetched, so an interrupted update fetches that again.
  if (!SaveUpdateListToLocal()) return;

  if (Update_List_.empty())
    return StateChanger(Updating_Complete, "Data is aleady recently updated.");
  StateChanger(Updating);
  Process_UpdateList(1, static_cast<int>(Update_List_.size()));
}

void AssetBundle_Downloader::QueueIfChanged(const UpdateItem& item) {
  const auto local = std::ranges::find(XmlDoc_local_, item.server_name, &UpdateItem::server_name);
  if (local != XmlDoc_local_.end()) {
    // Versions are compared for equality, not order: a local "5" against a server's "4" is fetched
    // too, so the server can go back to an older bundle.
    if (local->server_version == item.server_version) return;
    XmlDoc_local_.erase(local);
  }
  Update_List_.push_back(item);
}

// `number` counts from 1 and `total` is fixed at the start, because the queue itself shrinks with
// each bundle.
void AssetBundle_Downloader::Process_UpdateList(int number, int total) {
  if (Update_List_.empty()) {
    if (SaveUpdateListToLocal()) Update_Complete();
    return;
  }
  const std::string name = Update_List_.front().server_name;
  Call(Progress_AllCounts_, total, number);
  Call(Progress_CurrentFile_, name);
  Fetch(Server_PathForBundle(name), " / " + name, [=, this](const std::string& bytes) {
    // A failed save has already reported its state. Returning here leaves the item in the queue
    // and schedules nothing, which ends the run.
    if (!SaveAssetBundleHere(name, bytes)) return;
    XmlDoc_local_.push_back(std::move(Update_List_.front()));
    Update_List_.pop_front();
    if (number % kBundlesPerListSave == 0 && !SaveUpdateListToLocal()) return;
    // Going through a pause lets this callback return first, so that the calls do not nest one
    // level deeper for each bundle.
    step_ = After(0, [=, this] { Process_UpdateList(number + 1, total); });
  });
}

// The suffix tells which bundle an error belongs to, and is empty for the list itself. `on_bytes`
// runs only on success; either failure sets a failure state, from which Refresh_Update can start
// over.
void AssetBundle_Downloader::Fetch(std::string address, std::string error_suffix,
                                   Callback<std::string> on_bytes) {
  const auto done = [=, this](HttpResult result) {
    if (result.Succeeded()) return on_bytes(std::move(result.body));
    if (result.outcome == HttpResult::Outcome::Aborted) return StateChanger(Network_unstable);
    StateChanger(Server_Connect_Fail, result.error + error_suffix);
  };
  // A stall is counted in bytes received, not in progress, which stays 0 while a server sends no
  // length: such a download is not given up while it runs. A stalled one is aborted, not left to
  // finish behind a run that has already failed.
  step_ = Download(*this, std::move(address), done,
                   {.stall_seconds = Timeout_value_, .progress = Progress_CurrentAssetBundle_});
}

// Writes the whole list anew. On false the failure state is already set, so callers only have to
// return.
bool AssetBundle_Downloader::SaveUpdateListToLocal() {
  if (TryWriteFile(Local_Update_Path(), UpdateListText(XmlDoc_local_))) return true;
  StateChanger(XmlException, "Save failed the 'Update_List' to local.");
  return false;
}

bool AssetBundle_Downloader::SaveAssetBundleHere(std::string_view name, std::string_view bytes) {
  try {
    if (TryWriteFile(Local_Path(name), bytes)) return true;
  } catch (const std::exception&) {
    StateChanger(File_Exception, "Unkown Exception");
    return false;
  }
  StateChanger(File_Exception, "IOException");
  return false;
}

void AssetBundle_Downloader::StateChanger(UPDATE_STATE state, const std::string& message) {
  // Set before the observer is called, so that an observer which asks for current_State or calls
  // Refresh_Update meets the new state.
  current_State_ = state;
  Call(State_Observer_, state, message);
}

}  // namespace plumtail
