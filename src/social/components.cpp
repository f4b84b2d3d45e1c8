/*
 * Ties the social component types to the string names under which the layout system knows them, so
 * that feed, mail, shop and story components can be looked up by name. The single function does
 * nothing but fill the Layouts object it is given, and keeps no state of its own. A component
 * added to this part of the program needs its own line here as well as its header above.
 */
#include "social/components.h"

#include "engine/layout/layouts.h"
#include "social/feed/scene_sns_sub.h"
#include "social/feed/sns_manager.h"
#include "social/feed/ui_check_badge_heart_icon.h"
#include "social/feed/ui_share_sns.h"
#include "social/feed/ui_sns_cat_list.h"
#include "social/feed/ui_sns_content_count.h"
#include "social/feed/ui_sns_content_slot.h"
#include "social/feed/ui_sns_content_view.h"
#include "social/feed/ui_sns_event_list.h"
#include "social/feed/ui_sns_my_info.h"
#include "social/mail/ui_check_mail.h"
#include "social/mail/ui_mailbox.h"
#include "social/mail/ui_mailbox_info.h"
#include "social/mail/ui_mailbox_slot.h"
#include "social/merchant/lesser_manager.h"
#include "social/merchant/ui_lesser_shop.h"
#include "social/store/ui_store_list.h"
#include "social/store/ui_store_list_slot.h"
#include "social/story/novel_manager.h"
#include "social/story/tutorial_overlay.h"
#include "social/story/ui_tutorial.h"

namespace plumtail {

void RegisterSocialComponents(Layouts& layouts) {
  // Each string repeats the spelling of its type, underscores and capitals included. The compiler
  // checks the type but not the string, so a renamed class needs its string and whatever refers to
  // that string changed by hand.
  layouts.Register<Scene_SNS_Sub>("Scene_SNS_Sub");
  layouts.Register<SNS_Manager>("SNS_Manager");
  layouts.Register<UI_CheckBadge_HeartIcon>("UI_CheckBadge_HeartIcon");
  layouts.Register<UI_ShareSNS>("UI_ShareSNS");
  layouts.Register<UI_SNS_CatList>("UI_SNS_CatList");
  // This slot type comes from ui_sns_cat_list.h, the header it shares with the list that creates
  // it.
  layouts.Register<UI_SNS_CatListSlot>("UI_SNS_CatListSlot");
  layouts.Register<UI_SNS_ContentCount>("UI_SNS_ContentCount");
  layouts.Register<UI_SNS_ContentSlot>("UI_SNS_ContentSlot");
  layouts.Register<UI_SNS_ContentView>("UI_SNS_ContentView");
  layouts.Register<UI_SNS_EventList>("UI_SNS_EventList");
  layouts.Register<UI_SNS_MyInfo>("UI_SNS_MyInfo");

  layouts.Register<UICheckMail>("UICheckMail");
  layouts.Register<UI_MailBox>("UI_MailBox");
  layouts.Register<UI_MailBoxInfo>("UI_MailBoxInfo");
  layouts.Register<UI_MailBox_Slot>("UI_MailBox_Slot");
  layouts.Register<Lesser_Manager>("Lesser_Manager");
  layouts.Register<UI_Lesser_Shop>("UI_Lesser_Shop");
  layouts.Register<UI_Store_List>("UI_Store_List");
  layouts.Register<UI_Store_ListSlot>("UI_Store_ListSlot");
  layouts.Register<Novel_Manager>("Novel_Manager");
  layouts.Register<TutorialOverlay>("TutorialOverlay");
  layouts.Register<UI_Tutorial>("UI_Tutorial");
}

}  // namespace plumtail
