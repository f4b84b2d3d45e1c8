#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plumtail {

// The update's progress: the current file's name and bar, and a bar for all the files. Its layout
// may leave any of them out.
class UI_DownloadAssetbundle final : public Component {
 public:
  // Each calls back at once.
  void ShowPanel(Callback<> done);
  void ClosePanel(Callback<> done);

  // An empty text changes nothing.
  void UpdateUIForFileName(const std::string& text);
  // From 0 to 1.
  void UpdateUIForFileDownload(float share) { SetBar("Slider_File", "Text_FilePersent", share); }
  void UpdateUIForTotal(float share) { SetBar("Slider_Total", "Text_TotalPersent", share); }

  // Call the last completion again. An animation may send them by name.
  void OnCompleteOpenTwin() { Call(OnCompletionOpen_); }
  void OnCompleteCloseTwin() { Call(OnCompletionClose_); }

 private:
  void OnCreate() override;
  void SetBar(std::string_view bar, std::string_view percentage, float share);
  void SetText(std::string_view label, std::string text);

  Callback<> OnCompletionOpen_;
  Callback<> OnCompletionClose_;
};

}  // namespace plumtail
