/*
 * Registers component classes with the layouts, each under its own class name, letter for letter.
 */
#include "app/components.h"

#include "app/account/ui_account.h"
#include "app/account/ui_select_account.h"
#include "app/notice/ui_notice.h"
#include "app/options/ui_option.h"
#include "app/options/ui_permission_check.h"
#include "app/options/ui_select_language.h"
#include "app/options/ui_staff.h"
#include "app/options/ui_terms.h"
#include "app/scenes/first_scenes.h"
#include "app/scenes/scene_title.h"
#include "app/scenes/scene_update.h"
#include "app/update/assetbundle_download_control.h"
#include "app/web_view_manager.h"
#include "core/files/file_manager.h"
#include "core/files/public_system.h"
#include "core/files/web_image_down_loader.h"
#include "engine/layout/layouts.h"

namespace plumtail {

void RegisterAppComponents(Layouts& layouts) {
  // The key is plain text that the compiler does not compare with the class, so after renaming a
  // class the string and the layouts that use it have to be kept in step by hand.
  layouts.Register<PublicSystem>("PublicSystem");
  layouts.Register<AssetBundleLoader>("AssetBundleLoader");
  layouts.Register<FileManager>("FileManager");
  layouts.Register<WebImageDownLoader>("WebImageDownLoader");

  layouts.Register<Scene_Setting>("Scene_Setting");
  layouts.Register<Scene_Start>("Scene_Start");
  layouts.Register<Scene_Update>("Scene_Update");
  layouts.Register<Scene_Title>("Scene_Title");
  layouts.Register<CheckConfig>("CheckConfig");
  // The spelling varies between classes: a small b in Assetbundle here, a capital one in
  // AssetBundleLoader above. Each string follows its class.
  layouts.Register<AssetbundleDownloadControl>("AssetbundleDownloadControl");
  layouts.Register<UI_DownloadAssetbundle>("UI_DownloadAssetbundle");

  layouts.Register<CheckNotice>("CheckNotice");
  // This names the component, not the layout: OpenNotice instantiates the layout NoticePanel and
  // works with its UI_Notice.
  layouts.Register<UI_Notice>("UI_Notice");
  layouts.Register<UI_Account>("UI_Account");
  layouts.Register<UI_SelectAccount>("UI_SelectAccount");

  layouts.Register<UI_Option>("UI_Option");
  layouts.Register<UI_PermissionCheck>("UI_PermissionCheck");
  layouts.Register<UI_SelectLanguage>("UI_SelectLanguage");
  layouts.Register<UI_Staff>("UI_Staff");
  layouts.Register<UI_Terms>("UI_Terms");
  layouts.Register<UI_Terms_Slot>("UI_Terms_Slot");
  layouts.Register<WebView_Manager>("WebView_Manager");
}

}  // namespace plumtail
