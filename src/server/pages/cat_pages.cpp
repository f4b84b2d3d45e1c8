#include "schema/messages/cat.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

void ListGoodwill(Visit& visit, const UserCatGoodWillRequest&, UserCatGoodWillResponse& response) {
  for (const auto& [cat, points] : visit.player.goodwill) {
    response.CatGoodWillList.push_back({cat, points});
  }
}

void ListFinds(Visit& visit, const UserCatHideAndSeekRequest&,
               UserCatHideAndSeekResponse& response) {
  response.MyCatTime = visit.player.my_cat.next_time;
  response.MyCatAcquireCount = visit.player.my_cat.count;
  response.FriendCatTime = visit.player.friend_cats.next_time;
  response.FriendCatAcquireCount = visit.player.friend_cats.count;
}

void FindCat(Visit& visit, const UserCatHideAndSeekAcquireRequest& request,
             UserCatHideAndSeekAcquireResponse& response) {
  Player& player = visit.player;
  const UserHideAndSeek find = request.UserHideAndSeek.value_or(UserHideAndSeek());
  const bool is_mine = find.HideAndSeekType == HideAndSeekTypes::MY_CAT;
  Require(is_mine || find.HideAndSeekType == HideAndSeekTypes::FRIEND_CAT);
  Finds& finds = is_mine ? player.my_cat : player.friend_cats;
  // The resend of a find whose answer was lost repeats its frame, and has the booked answer. A new
  // find of a cat that is still resting books nothing.
  Require(visit.now >= finds.next_time, Result::AlreadyTaken);
  finds.next_time = find.UpdateTime;
  Add(finds.count);
  Add(player.hearts, find.HeartCount);
  response.Heart = player.hearts;
}

}  // namespace

void ServeCatPages(PageTable& pages) { pages.Serve(ListGoodwill, ListFinds, FindCat); }

}  // namespace plumtail::server
