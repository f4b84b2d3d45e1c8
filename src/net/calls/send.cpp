/*
 * Supplies the parts of Ask and Send that need no template: options whose error handler ignores
 * the failure's details and offers a resend, and the choice of which answers are logged.
 */
#include "net/calls/send.h"

#include "base/log.h"
#include "core/main_system.h"

namespace plumtail {

SendOptions ResendWith(Callback<> again) {
  return {.on_error = [again](auto&&...) { HttpManager::OfferResend(again); }};
}

void LogAnswer(AnswerLog when, std::string_view page, int32_t result) {
  const bool is_test = MainSystem::Instance().isMode == Enums::GameMode::T;
  if (when == AnswerLog::Always || (when == AnswerLog::InTestBuilds && is_test)) {
    LogInfo("tove {} / result({})", page, result);
  }
}

}  // namespace plumtail
