/*
 * Fetches the list of recommended games and their pictures, and reads such lists from JSON or HTML
 * text. FetchVantoAdcInfo builds the address and hands it to HTTPReqJson, which checks the outer
 * shape of the answer before the caller's callback parses it; HTTPFetchTexture decodes a picture
 * instead. Both requests run through Get, which turns a failed download into a text for the
 * caller's OnFail.
 */
#include "sdk/publisher/promotion/ads_endpoint.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/os/download.h"
#include "sdk/publisher/framework_utils.h"
#include "sdk/publisher/host.h"

namespace plumtail {
namespace {

constexpr double kJsonSeconds = 2;
constexpr double kPictureSeconds = 10;
constexpr char kNotJson[] = "not a valid json";

// Takes from `text` all up to the first `close` after the first `open`, and answers what lay
// between the two.
std::optional<std::string_view> TakeBetween(std::string_view& text, std::string_view open,
                                            std::string_view close) {
  // With "<a " and ">", the text `<a href="u">x</a>` yields `href="u"` and leaves `x</a>`. An
  // empty `open` matches at the front. When either mark is missing, `text` stays as it was.
  const size_t start = text.find(open);
  const size_t end = start == text.npos ? start : text.find(close, start + open.size());
  if (end == text.npos) return std::nullopt;
  const std::string_view between = text.substr(0, end).substr(start + open.size());
  text.remove_prefix(end + close.size());
  return between;
}

// The text of a failure, and the level at which it is logged; an error status is not logged.
std::pair<std::string, std::optional<LogLevel>> Failure(const HttpResult& result, bool has_begun) {
  switch (result.outcome) {
    case HttpResult::Outcome::Answered:
      return {result.error, std::nullopt};
    case HttpResult::Outcome::Aborted:
      if (result.error != kDownloadTimedOut) return {"Request Aborted!", LogLevel::Warning};
      return {has_begun ? "Processing the request Timed Out!" : "Connection Timed Out!",
              LogLevel::Error};
    default:
      return {
          "Request Finished with Error! " + (result.error.empty() ? "No Exception" : result.error),
          LogLevel::Error};
  }
}

void Get(Component& owner, std::string url, double seconds, Callback<std::string_view> on_body,
         VantoAdAdc::OnFail on_fail) {
  // Shared by the two callbacks, which run after this function has returned. It lets a timeout
  // before any data arrived be told from one in the middle of the body.
  const auto has_begun = std::make_shared<bool>(false);
  const auto done = [=](HttpResult result) {
    // The body is passed as a view into `result`, which ends with this callback, so on_body must
    // copy whatever it keeps.
    if (result.Succeeded()) return on_body(result.body);
    const auto [text, level] = Failure(result, *has_begun);
    if (level) Log(*level, text);
    Call(on_fail, text);
  };
  Download(owner, std::move(url), done,
           {.stall_seconds = seconds,
            .limit_seconds = seconds,
            .progress = [has_begun](float share) { *has_begun = share > 0; }});
}

}  // namespace

WebAdInfo VantoAdMsgParser::ParseJson(std::string_view msg) {
  // Leading spaces are not skipped: a text that starts with one gives the defaults, even if an
  // object follows.
  return msg.starts_with('{') ? FrameworkUtils::JsonDeserialize<WebAdInfo>(msg) : WebAdInfo{};
}

WebAdInfo VantoAdMsgParser::ParseHtml(std::string_view msg) {
  // Line breaks are removed first, so that a tag split over lines still matches. `page` owns the
  // text that the views below point into.
  const std::string page = Replace(Replace(msg, "\r", ""), "\n", "");
  std::string_view rest = page;
  WebAdInfo info;
  while (auto attributes = TakeBetween(rest, "<a ", ">")) {
    auto inside = TakeBetween(rest, "", "</a>");
    // A link that is never closed ends the search, but the items found before it are kept.
    if (!inside) break;
    const std::string link(TakeBetween(*attributes, "href=\"", "\"").value_or(""));
    const std::string image(TakeBetween(*inside, "src=\"", "\">").value_or(""));
    // `<a href="u"><img src="/i.png"></a>` gives the Link "u" and "/i.png" after the publisher's
    // site; a link that lacks either part is passed over.
    if (link.empty() || image.empty()) continue;
    info.Items.push_back({link, Engine::Get().GetSettings().publisher_site + image});
  }
  return info;
}

namespace VantoAdAdc {

std::string Endpoint() {
  const Settings& settings = Engine::Get().GetSettings();
  std::string address = settings.ads_endpoint;
  if (address.empty()) {
    address =
        settings.is_release ? settings.resource_server_release : settings.resource_server_test;
  }
  // Callers append a path that begins with a slash, so one at the end would be doubled.
  if (address.ends_with('/')) address.pop_back();
  return address;
}

void FetchVantoAdcInfo(Component& owner, std::string_view packageName, std::string_view channel,
                       Callback<const WebAdInfo&> onSuccess, OnFail onFail) {
  const char* platform = Host::platform == HostPlatform::IPhone ? "ios" : "android";
  const auto read = [onSuccess, onFail](const std::string& text) {
    // HTTPReqJson has looked only at the first and last character, so the text may still fail to
    // parse here.
    const auto info = FrameworkUtils::TryJsonDeserialize<WebAdInfo>(text);
    if (!info) return Call(onFail, kNotJson);
    Call(onSuccess, *info);
  };
  // The address is formatted before the request starts, so the views packageName and channel need
  // not outlive this call.
  HTTPReqJson(
      owner,
      fmt::format("{}/ads/?p={}&b={}&f=json&c={}", Endpoint(), platform, packageName, channel),
      read, onFail);
}

void HTTPReqJson(Component& owner, std::string url, Callback<const std::string&> onSuccess,
                 OnFail onFail) {
  const auto check = [onSuccess, onFail](std::string_view body) {
    // Drops what may trail the object, so `{"Items":[]};` followed by a line break passes as
    // `{"Items":[]}`. If nothing but such characters came, npos + 1 wraps to 0 and the empty text
    // is refused below.
    const std::string text(body.substr(0, body.find_last_not_of("\r\n ;,") + 1));
    if (!text.starts_with('{') || !text.ends_with('}')) return Call(onFail, kNotJson);
    Call(onSuccess, text);
  };
  Get(owner, std::move(url), kJsonSeconds, check, onFail);
}

void HTTPFetchTexture(Component& parent, std::string url, Callback<SpritePtr> onSuccess,
                      OnFail onFail) {
  // Keeps its own copy of `url`, since the sprite is made from it only once the answer has come.
  const auto decode = [url, onSuccess, onFail](std::string_view body) {
    auto picture = Bitmap::Decode(body);
    if (!picture) return Call(onFail, "not a valid picture");
    Call(onSuccess, std::make_shared<Sprite>(url, std::move(*picture)));
  };
  Get(parent, url, kPictureSeconds, decode, onFail);
}

}  // namespace VantoAdAdc
}  // namespace plumtail
