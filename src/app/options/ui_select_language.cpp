/*
 * Fills a window with one button per row of the language_db table and hands the chosen id to a
 * callback. SelectLanguage seeds selectLang_ with the current language, a tap replaces it, and
 * DestoryUI reports whatever it then holds, so both ways of closing share one exit.
 */
#include "app/options/ui_select_language.h"

#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenSelectLanguage(Callback<std::string> done) {
  Push<UI_SelectLanguage>("SelectLanguagePanel")->SelectLanguage(std::move(done));
}

void UI_SelectLanguage::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_SelectLanguage::SelectLanguage(Callback<std::string> done) {
  selectLang_ = MainSystem::Instance().Lang;
  resultHandler_ = std::move(done);
  Find<Label>("textTitle")->SetText(Db().GetDefaultText("language"));
  Find<Label>("textInfo")->SetText(Db().GetDefaultText("language_info"));

  Node& buttonGrid = Find<ScrollView>("scrollView")->Content();
  for (const Row& language : Tables().FindData("language_db")) {
    const Ref<Node> button = Instantiate("LanguageButton", buttonGrid);
    // The node's name carries the language id back to OnClick_ButtonAccount, so it must stay the
    // id and not the shown name.
    button->name = language["id"];
    button->Find<Label>("Name")->SetText(language["name"]);
    button->Find<Label>("Text")->SetText(language.Lines("text"));
    button->Find("Check")->SetActive(language["id"] == selectLang_);
    button->Require<Button>()->OnTap([this, button] { OnClick_ButtonAccount(*button); });
  }
  ScaleIn();
}

void UI_SelectLanguage::OnClick_ButtonAccount(const Node& button) {
  PlaySE("touch");
  // Stored before Close, because the closing window answers with selectLang_.
  selectLang_ = button.name;
  Close();
}

void UI_SelectLanguage::DestoryUI() {
  Destroy();
  Call(resultHandler_, selectLang_);
}

}  // namespace plumtail
