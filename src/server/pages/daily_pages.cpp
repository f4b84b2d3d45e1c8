/*
 * Serves the day's gifts, video rewards, pass and ad blocking, out of visit.player. The counters
 * in player.today are raised by TakeGift and RewardVideo and read by ListToday and CountVideos.
 */
#include "schema/messages/daily.h"
#include "server/page_table.h"

namespace plumtail::server {
namespace {

void ListToday(Visit& visit, const UserDailyInitRequest&, UserDailyInitResponse& response) {
  response.UserDailyInit = visit.player.today;
  if (visit.player.pass) response.UserFlatRateList = {*visit.player.pass};
}

void RewardVideo(Visit& visit, const UserVireoRewardRequest&, UserVireoRewardResponse&) {
  // The video counts twice, for today and in the running total that Login reports. The reward
  // itself travels as mail, so no balance changes here.
  Add(visit.player.today.TabjoyAdCount);
  Add(visit.player.totals.videos);
  visit.SendMail(visit.content.video_mail);
}

void CountVideos(Visit& visit, const UserTabjoyRewardCountRequest&,
                 UserTabjoyRewardCountResponse& response) {
  response.TabjoyAdCount = visit.player.today.TabjoyAdCount;
}

void TakeGift(Visit& visit, const UserDailyRewardRequest& request,
              UserDailyRewardResponse& response) {
  Player& player = visit.player;
  const bool after_ad = request.DailyRewardType == DailyRewardTypes::GIFT_AD;
  // Other reward types are refused before a counter is raised, as the choice below knows only
  // these two.
  Require(after_ad || request.DailyRewardType == DailyRewardTypes::GIFT);
  Add(after_ad ? player.today.GiftAdCount : player.today.GiftCount);
  visit.Grant(request.RewardItem);
  response.Star = player.stars;
  response.Heart = player.hearts;
}

void BlockAds(Visit& visit, const UserAdBlockRequest& request, UserAdBlockResponse& response) {
  Spend(visit.player.stars, request.UseStar);
  visit.player.no_ads_until = request.AdBlockTime;
  response.ChangedStar = visit.player.stars;
}

}  // namespace

void ServeDailyPages(PageTable& pages) {
  pages.Serve(ListToday, RewardVideo, CountVideos, TakeGift, BlockAds);
}

}  // namespace plumtail::server
