#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/formats/json_value.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumtail {

// The ads endpoint's answer: the games to recommend, and the settings for interstitials.
struct WebAdInfo {
  struct AdItem {
    std::string Link;
    std::string Image;

    static constexpr auto JsonFields() {
      return std::tuple{JsonField{"Link", &AdItem::Link}, JsonField{"Image", &AdItem::Image}};
    }
  };

  std::vector<AdItem> Items;
  std::string Layout = "layout_normal";
  std::string cfg_show_rate = "0";
  std::string inst_interval = "180";

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Items", &WebAdInfo::Items},
                      JsonField{"Layout", &WebAdInfo::Layout},
                      JsonField{"cfg_show_rate", &WebAdInfo::cfg_show_rate},
                      JsonField{"inst_interval", &WebAdInfo::inst_interval}};
  }
};

namespace VantoAdMsgParser {
// The defaults for a text that does not begin as an object. Throws FormatError.
WebAdInfo ParseJson(std::string_view msg);
// Each link around a picture becomes an item.
WebAdInfo ParseHtml(std::string_view msg);
}  // namespace VantoAdMsgParser

// The client of the publisher's ads endpoint, over http and https only. A request ends, unheard,
// with its owner.
namespace VantoAdAdc {

using OnFail = Callback<const std::string&>;

// The base address, with no slash at the end.
std::string Endpoint();
// No advertising id is ever asked of the device.
inline void FetchIDFA() {}

void FetchVantoAdcInfo(Component& owner, std::string_view packageName, std::string_view channel,
                       Callback<const WebAdInfo&> onSuccess, OnFail onFail);
void HTTPReqJson(Component& owner, std::string url, Callback<const std::string&> onSuccess,
                 OnFail onFail);
void HTTPFetchTexture(Component& parent, std::string url, Callback<SpritePtr> onSuccess,
                      OnFail onFail);

}  // namespace VantoAdAdc
}  // namespace plumtail
