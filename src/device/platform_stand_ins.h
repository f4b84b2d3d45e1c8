#pragma once

namespace plumtail {

class Bridge;

// Stands in for three of a phone's own services. A `listener` is the name of a node.
//
//   GameService    IsSignedIn() and CurrentPlayer(field). Nobody is signed in.
//   InAppBrowser   OpenURL(address, title, listener) shows the address, offers it to the desktop's
//                  browser, and sends "OnCloseBrowser" when it closes. ClearCache().
//   Permissions    IsGranted(permission). Request(permission, listener) asks the player, and sends
//                  "OnPermissionGranted", "OnPermissionDenied" or "OnPermissionDeniedForGood".
//                  Answers last as long as the process.
void InstallPlatformStandIns(Bridge& bridge);

}  // namespace plumtail
