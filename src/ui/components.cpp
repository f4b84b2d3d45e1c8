/*
 * Registers the interface's managers, dialogs, effect and layout helpers, and views with a
 * Layouts, pairing each type with a name.
 */
#include "ui/components.h"

#include "ui/dialogs/ui_public_dialogue.h"
#include "ui/dialogs/ui_public_input_number.h"
#include "ui/dialogs/ui_public_input_text.h"
#include "ui/dialogs/ui_public_select_button.h"
#include "ui/effects/fx_manager.h"
#include "ui/effects/layout_helpers.h"
#include "ui/effects/screen_fit.h"
#include "ui/interface_manager.h"
#include "ui/push_manager.h"
#include "ui/views/layered_picture.h"
#include "ui/views/pager.h"
#include "ui/views/typing_text.h"

namespace plumtail {

// The name is a string of its own, here equal to the class name. Renaming a class therefore does
// not change the name it is registered under, and a new component needs a line here to be
// registered with the others.
void RegisterUiComponents(Layouts& layouts) {
  layouts.Register<Interface_Manager>("Interface_Manager");
  layouts.Register<PushManager>("PushManager");

  // One registration per class is enough even where several layouts share it: UI_Public_Dialogue
  // serves SystemUI_Dialogue, SystemUI_Confirm and others.
  layouts.Register<UI_Public_Dialogue>("UI_Public_Dialogue");
  layouts.Register<UI_Public_InputNumber>("UI_Public_InputNumber");
  layouts.Register<UI_Public_InputText>("UI_Public_InputText");
  layouts.Register<UI_Public_SelectButton>("UI_Public_SelectButton");

  layouts.Register<FX_manager>("FX_manager");
  layouts.Register<TouchFxManager>("TouchFxManager");
  layouts.Register<CameraAspectComponents>("CameraAspectComponents");
  layouts.Register<CameraAspectComponents2>("CameraAspectComponents2");
  layouts.Register<UIResizer>("UIResizer");
  layouts.Register<UI_EventSystem_DragFix>("UI_EventSystem_DragFix");
  layouts.Register<MainUI_Manager>("MainUI_Manager");
  layouts.Register<UIAnimatorSelfDisable>("UIAnimatorSelfDisable");
  layouts.Register<UIFontChanger>("UIFontChanger");
  layouts.Register<UIPlaySound>("UIPlaySound");
  layouts.Register<UISendMessage>("UISendMessage");
  layouts.Register<UITweenAnimation>("UITweenAnimation");

  layouts.Register<LayeredPicture>("LayeredPicture");
  layouts.Register<Pager>("Pager");
  layouts.Register<TypingText>("TypingText");
}

}  // namespace plumtail
