/*
 * Fetches the server's time and the state of the player's day. GetTime only passes a time to its
 * handler, with the device's clock as fallback, and stores nothing. GetUserDailyData copies its
 * answer into the counters and pass fields of State(), then saves the day.
 */
#include "net/calls/ajax_time.h"

#include "core/save/plain_store.h"
#include "core/time_sys.h"
#include "engine/clock.h"
#include "net/calls/effects.h"
#include "net/calls/send.h"
#include "net/client/global_consts.h"
#include "schema/messages/account.h"
#include "schema/messages/daily.h"

namespace plumtail {
namespace {

DateTime DeviceTime() { return Clock::Get().UtcNow() + GlobalConsts::TIME_ZONE_INTERVAL_FROM_UTC; }

void SetDailyCounters(const UserDailyInit& today) {
  UserData& user = State().User;
  user.TripCompleteADCount = today.AdTourEndCount;
  user.LesserShopCountAD = today.LesserAd;
  user.LesserShopCountHeart = today.LesserHeart;
  user.LesserShopCountCash = today.LesserStar;

  CountValue& counts = State().Counts;
  counts.DailyRewardCount = today.GiftCount;
  counts.DailyRewardADCount = today.GiftAdCount;
  counts.TapjoyADPlayCount = today.TabjoyAdCount;
}

}  // namespace

void Ajax_Time::GetTime(Callback<DateTime> resultHandler) {
  // The player can leave and come back during a restart, and the clock then waits for this call.
  if (!HttpManager::IsReady()) return Call(resultHandler, DeviceTime());
  const auto on_answer = [resultHandler](const ServerTimeResponse& answer, const auto&) {
    // The handler receives a bare DateTime, so it cannot tell the server's time from the fallback.
    Call(resultHandler, answer.ResultNumber == 0 ? answer.ServerTime : DeviceTime());
  };
  Ask(ServerTimeRequest(), on_answer, ResendWith([resultHandler] { GetTime(resultHandler); }));
}

void Ajax_Time::GetUserDailyData(Callback<bool> resultHandler) {
  Send(UserDailyInitRequest(), resultHandler, [](const UserDailyInitResponse& answer) {
    SetDailyCounters(answer.UserDailyInit);
    // Each turn overwrites both fields, so with several passes the last in the list wins.
    for (const UserFlatRate& pass : answer.UserFlatRateList) {
      State().FixedPriceIAPID = pass.IapId;
      State().FixedPriceLeftDate = pass.LastRewardDate;
    }
    // Derived from the stored id, so this must follow the loop.
    State().isFixedPrice = !State().FixedPriceIAPID.empty();
    // The day is saved as eight digits, year first, without a time.
    Save::SaveString("ToDayDatetime", Now().ToString("yyyyMMdd"));
  });
}

}  // namespace plumtail
