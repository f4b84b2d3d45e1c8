/*
 * Joins the translated rows of the staff table into one label when the window starts.
 */
#include "app/options/ui_staff.h"

#include "core/data/lookups.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/interface_manager.h"

namespace plumtail {

void Interface_Manager::OpenStaff() { Push("StaffPanel"); }

void UI_Staff::OnCreate() {
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Staff::OnStart() {
  std::string credits;
  for (const Row& row : TranslatedRows("staff")) {
    // A row of "-" adds only the line break below, which makes a blank line.
    if (row["text"] != "-") credits += row.Lines("text");
    credits += '\n';
  }
  Find<Label>("staffText")->SetText(std::move(credits));
  ScaleIn();
}

}  // namespace plumtail
