/*
 * Downloads the server's configuration and picks out what concerns this client version.
 * CheckConfigFile fetches the text, ReadConfig parses it, and Read fills a ServerConfig from the
 * named elements. A failed download and a FormatError both end as isNoneFile, so callers have one
 * failure to handle.
 */
#include "app/update/check_config.h"

#include "app/update/resource_xml.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "engine/os/download.h"

namespace plumtail {
namespace {

constexpr char cfgFileName[] = "config.cfg";
constexpr int kCacheKeyCount = 10'000;

pugi::xml_node FirstNamed(const XmlFile& file, std::string_view name) {
  const std::vector<pugi::xml_node> all = ElementsNamed(file, name);
  return all.empty() ? pugi::xml_node() : all.front();
}

// An element that is absent leaves the defaults in place. Version "1.4" looks for "version_1.4";
// when the file has none, isUpdateClient stays true and the client counts as outdated.
ServerConfig Read(const XmlFile& file) {
  MainSystem& main = MainSystem::Instance();
  ServerConfig config;
  if (const auto state = FirstNamed(file, "ServerState")) {
    // Only the exact text "0" means live.
    config.ServerStateLive = RequiredAttribute(file, state, "value") == "0";
    config.ServerStateString = ToReplaceNewline(InnerText(state));
  }
  if (const auto version = FirstNamed(file, "version_" + main.ClientVersionString)) {
    config.ResourceFolder = RequiredAttribute(file, version, "path_android");
    // A path of "0" is not a folder but the mark that this version must be updated.
    config.isUpdateClient = config.ResourceFolder == "0";
    config.ContentsVertion = RequiredAttribute(file, version, "conv_android");
    config.TotalSize = RequiredAttribute(file, version, "new_size");
    config.UpdateSize = RequiredAttribute(file, version, "update_size");
  }
  const auto build = FirstNamed(file, "buildNo");
  // Review mode is for builds newer than the server's number: against 120, build 121 is in it and
  // build 120 is not. Without the element it is switched off.
  main.isReviewMode = build && main.buildNo > ParseInt(RequiredAttribute(file, build, "value"));
  return config;
}

}  // namespace

void CheckConfig::CheckConfigFile(Callback<const ServerConfig&> resultHandler) {
  const std::string& server = MainSystem::Instance().ResourceServerURL;
  Download(*this, UncachedAddress(server, cfgFileName, kCacheKeyCount),
           [resultHandler](HttpResult result) {
             Call(resultHandler, result.Succeeded() ? ReadConfig(std::move(result.body))
                                                    : ServerConfig{.isNoneFile = true});
           });
}

ServerConfig CheckConfig::ReadConfig(std::string text) {
  try {
    return Read(XmlFile(std::move(text), cfgFileName));
  } catch (const FormatError& error) {
    LogWarning("{}", error.what());
    return {.isNoneFile = true};
  }
}

}  // namespace plumtail
