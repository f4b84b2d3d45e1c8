#pragma once

namespace plumtail {

class Bridge;

// Each serves, over the bridge, something that a phone would have. Nothing here reaches a network,
// and no money moves.
void InstallPaymentStandIn(Bridge& bridge);
void InstallAdStandIn(Bridge& bridge);
// The package's files, the device's names, alerts, the share sheet and the link opener.
void InstallUtilityStandIns(Bridge& bridge);
// Analytics and attribution, which only write to the log.
void InstallTrackerStandIns(Bridge& bridge);

inline void InstallPublisherStandIns(Bridge& bridge) {
  InstallPaymentStandIn(bridge);
  InstallAdStandIn(bridge);
  InstallUtilityStandIns(bridge);
  InstallTrackerStandIns(bridge);
}

}  // namespace plumtail
