#pragma once

namespace plumtail {

// Stands in for a phone's run-time permissions, as "Permissions" on the bridge. Answers last as
// long as the process.
//
// IsGranted(permission) answers at once. Request(permission, listener) asks the player, and then
// sends "OnPermissionGranted", "OnPermissionDenied" or "OnPermissionDeniedForGood" to that node.
void InstallPermissions();

}  // namespace plumtail
