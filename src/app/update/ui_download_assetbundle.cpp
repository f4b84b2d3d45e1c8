/*
 * Shows and hides the panel and writes progress into child nodes, which are looked up by name at
 * each update and skipped if missing. ShowPanel and ClosePanel store a completion and run it at
 * once; OnCreate makes the same completions reachable as messages.
 */
#include "app/update/ui_download_assetbundle.h"

#include <cmath>

#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace plumtail {

void UI_DownloadAssetbundle::OnCreate() {
  Handle("OnCompleteOpenTwin", [this] { OnCompleteOpenTwin(); });
  Handle("OnCompleteCloseTwin", [this] { OnCompleteCloseTwin(); });
}

void UI_DownloadAssetbundle::ShowPanel(Callback<> done) {
  SetActive(true);
  // Stored before the call below, which runs whatever completion is held.
  OnCompletionOpen_ = std::move(done);
  OnCompleteOpenTwin();
}

void UI_DownloadAssetbundle::ClosePanel(Callback<> done) {
  SetActive(false);
  OnCompletionClose_ = std::move(done);
  OnCompleteCloseTwin();
}

void UI_DownloadAssetbundle::UpdateUIForFileName(const std::string& text) {
  if (!text.empty()) SetText("Text_FileName", text);
}

void UI_DownloadAssetbundle::SetBar(std::string_view bar, std::string_view percentage,
                                    float share) {
  if (const Ref<Node> node = Owner().TryFind(bar)) node->Require<ProgressBar>()->SetValue(share);
  // Rounds up, so 0.001 already shows 1%, and 0.991 shows 100% shortly before the end.
  SetText(percentage, Format("{0}%", static_cast<int>(std::ceil(share * 100))));
}

void UI_DownloadAssetbundle::SetText(std::string_view label, std::string text) {
  if (const Ref<Node> node = Owner().TryFind(label))
    node->Require<Label>()->SetText(std::move(text));
}

}  // namespace plumtail
