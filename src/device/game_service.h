#pragma once

namespace plumtail {

// Stands in for a phone's game service, as "GameService" on the bridge. Nobody is signed in to it.
void InstallGameService();

}  // namespace plumtail
