#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "app/update/update_list.h"
#include "base/files.h"
#include "engine/scene/component.h"

namespace plumtail {

// Downloads every bundle that is new or has changed, one after the other. It saves the list of
// what has arrived as it goes, so that an interrupted update resumes where it stopped.
class AssetBundle_Downloader final : public Component {
 public:
  enum class UPDATE_STATE : int32_t {
    Idle = 0,
    Init_UpdateList = 1,
    Updating = 2,
    Updating_Complete = 3,
    Server_Connect_Fail = 4,
    Network_unstable = 5,
    File_Exception = 6,
    XmlException = 7
  };
  using Observer = Callback<UPDATE_STATE, const std::string&>;

  // Made on first use. It goes with its scene.
  static AssetBundle_Downloader& instance();

  static bool IsFailure(UPDATE_STATE state) { return state >= UPDATE_STATE::Server_Connect_Fail; }

  // The bundles go to the data folder.
  void Set_Paths(std::string server, std::string filename);
  // How many seconds a fetch may stall. False, changing nothing, unless it is above 0.
  bool Set_TimeOut_Value(float limit);
  // `current` follows each fetch from 0 to 1. Before each bundle, `counts` gets how many there are
  // and its number from 1, and `file` its name.
  void Set_ProgressReceiver(Callback<float> current, Callback<int, int> counts,
                            Callback<const std::string&> file);
  void Set_StateObserver(Observer observer) { State_Observer_ = std::move(observer); }

  UPDATE_STATE current_State() const { return current_State_; }

  void Start_Update();
  // These answer whether there was anything to do: a failure, a run that has not ended, a list.
  bool Refresh_Update();
  bool Stop_Update();
  bool Delete_Local_UpdateList() const;

 private:
  Path Local_Path(std::string_view name) const { return Local_path_ / name; }
  Path Local_Update_Path() const { return Local_Path(UpdateList_FileName_); }
  std::string Server_PathForBundle(std::string_view name) const;
  std::string Server_Update_Path() const { return Server_PathForBundle(UpdateList_FileName_); }

  void Initialize_UpdateList(std::string server_text);
  void QueueIfChanged(const UpdateItem& item);
  void Process_UpdateList(int number, int total);
  void Fetch(std::string address, std::string error_suffix, Callback<std::string> on_bytes);
  bool SaveUpdateListToLocal();
  bool SaveAssetBundleHere(std::string_view name, std::string_view bytes);
  void StateChanger(UPDATE_STATE state, const std::string& message = "");
  void Update_Complete() { StateChanger(UPDATE_STATE::Updating_Complete); }

  static inline Ref<AssetBundle_Downloader> instance_;

  Path Local_path_;
  std::string Server_path_;
  std::string UpdateList_FileName_;
  float Timeout_value_ = 10;

  Callback<float> Progress_CurrentAssetBundle_;
  Callback<int, int> Progress_AllCounts_;
  Callback<const std::string&> Progress_CurrentFile_;
  Observer State_Observer_;

  UPDATE_STATE current_State_ = UPDATE_STATE::Idle;
  // Still to fetch.
  std::deque<UpdateItem> Update_List_;
  // What the data folder holds.
  UpdateList XmlDoc_local_;
  // The fetch that is running, or the pause before the next.
  TaskHandle step_;
};

}  // namespace plumtail
