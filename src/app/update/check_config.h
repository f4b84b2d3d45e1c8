#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plumtail {

// What the resource server says to this version of the client.
struct ServerConfig {
  // The file could not be fetched or read. Nothing else is known then.
  bool isNoneFile = false;
  bool ServerStateLive = true;
  // What to tell the player while the server is not live.
  std::string ServerStateString;
  // This version may no longer play.
  bool isUpdateClient = true;
  std::string ResourceFolder;
  std::string ContentsVertion = "0";
  // For showing: the size of a first download, and of a later one.
  std::string TotalSize = "5";
  std::string UpdateSize = "1";
};

// Fetches the resource server's configuration.
class CheckConfig final : public Component {
 public:
  // Calls back once, unless this component has gone. It also sets MainSystem's isReviewMode.
  void CheckConfigFile(Callback<const ServerConfig&> resultHandler);

  // The same for a file that is at hand.
  static ServerConfig ReadConfig(std::string text);
};

}  // namespace plumtail
