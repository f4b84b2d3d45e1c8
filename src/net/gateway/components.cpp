/*
 * Registers the gateway and the call components with the layout system, each under the text of its
 * class name.
 */
#include "net/gateway/components.h"

#include "engine/layout/layouts.h"
#include "net/calls/ajax_account.h"
#include "net/calls/ajax_collection_item.h"
#include "net/calls/ajax_combine_items.h"
#include "net/calls/ajax_daily_reward.h"
#include "net/calls/ajax_mail.h"
#include "net/calls/ajax_puzzle.h"
#include "net/calls/ajax_room.h"
#include "net/calls/ajax_sns_content.h"
#include "net/calls/ajax_store.h"
#include "net/calls/ajax_time.h"
#include "net/calls/ajax_trip.h"
#include "net/calls/ajax_update_game_data.h"
#include "net/calls/ajax_user_data.h"
#include "net/gateway/http_manager.h"

namespace plumtail {

// The text is written out separately from the type, so renaming a class does not change the name
// it is registered under, and the compiler does not notice when the two differ. A new component
// needs a line here before layouts can use it, along with the header that declares it, since
// Register takes the class itself as its template argument.
void RegisterNetComponents(Layouts& layouts) {
  layouts.Register<HttpManager>("HttpManager");
  layouts.Register<Ajax_Account>("Ajax_Account");
  layouts.Register<Ajax_CollectionItem>("Ajax_CollectionItem");
  layouts.Register<Ajax_CombineItems>("Ajax_CombineItems");
  layouts.Register<Ajax_DailyReward>("Ajax_DailyReward");
  layouts.Register<Ajax_Mail>("Ajax_Mail");
  layouts.Register<Ajax_Puzzle>("Ajax_Puzzle");
  layouts.Register<Ajax_RoomEdit>("Ajax_RoomEdit");
  layouts.Register<Ajax_RoomInven>("Ajax_RoomInven");
  layouts.Register<Ajax_RoomStore>("Ajax_RoomStore");
  layouts.Register<Ajax_SNS_Content>("Ajax_SNS_Content");
  layouts.Register<Ajax_Store>("Ajax_Store");
  layouts.Register<Ajax_Time>("Ajax_Time");
  layouts.Register<Ajax_Trip>("Ajax_Trip");
  layouts.Register<Ajax_UpdateGameData>("Ajax_UpdateGameData");
  layouts.Register<Ajax_UserData>("Ajax_UserData");
}

}  // namespace plumtail
