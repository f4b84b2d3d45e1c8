/*
 * Resets the account and travel data that MainSystem holds, then deletes all the saves.
 */
#include "app/account/forget_account.h"

#include "core/main_system.h"
#include "core/save/plain_store.h"

namespace plumtail {

void ForgetAccount() {
  MainSystem& main = MainSystem::Instance();
  main.Info = {};
  main.ClearAccountState();
  main.ResetTravelingData();
  Save::DeleteAll();
}

}  // namespace plumtail
