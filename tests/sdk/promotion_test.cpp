/*
 * Runs the promotion panel against a small HTTP server in the test process and checks what it
 * shows, which links it opens and when it reports that it has closed. Most tests put the wanted
 * answer, as hex, into the address itself, so the server needs no state per test. Each finished
 * panel must call back exactly once, which the fixture counts. The last two tests go past the
 * panel, to the code that fetches settings and reads a page of links.
 */
#include <httplib.h>

#include "base/cipher.h"
#include "base/text.h"
#include "engine/os/desktop.h"
#include "sdk/publisher/promotion/simple_webview.h"
#include "sdk/sdk_test.h"
#include "sdk/vanto_rec.h"

namespace plumtail {
namespace {

using testing::ElementsAre;

// With an endpoint that answers whatever is in the address.
class PromotionTest : public SdkTest {
 protected:
  PromotionTest() {
    // A connection that the client kept open would hold up the stop until it timed out.
    server.set_keep_alive_max_count(1);
    server.Get("/echo", [](const httplib::Request& request, httplib::Response& answer) {
      answer.set_content(DecodeHex(request.get_param_value("body")).value(), "text/plain");
    });
    server.Get("/picture", [](const auto&, auto& answer) {
      answer.set_content(Bitmap(900, 301).EncodePng(), "image/png");
    });
    // Binding comes before the thread starts, so the port is known and the address complete before
    // anything is served.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // The server must be stopped here, because the thread is joined right after, when the members
  // are destroyed, and would otherwise wait for ever.
  ~PromotionTest() override { server.stop(); }

  void Open(const std::string& url) {
    SimpleWebview::ShowWebviewInformation(url, [this] { ++closes; });
    player.Wait(0.1);
  }
  // Hex keeps quotes, braces and line ends out of the query, where they would need escaping.
  std::string Echo(const std::string& body) { return address + "/echo?body=" + EncodeHex(body); }

  httplib::Server server;
  std::string address;
  // Declared after the server and so destroyed before it: the thread is joined while the server it
  // uses still exists.
  std::jthread serving;
  int closes = 0;
};

TEST_F(PromotionTest, TheLocalServersTwoGamesShowUntilTheCountdownEnds) {
  VantoRec::ShowVantoAd();
  player.Until("CountDownText", "3");
  EXPECT_EQ(player.TextOf("ContentText"), "");
  // The back key is not the panel's: only its button and its countdown close it.
  player.Back();
  player.Expect("WebViewPanel");
  EXPECT_EQ(FindInScene("ItemContents")->Find("Content")->Children().size(), 2u);
  // The panel's canvas takes touches across the screen, so none reach the game underneath.
  EXPECT_EQ(Stage::Get().HitTest({300, 500})->name, "WebviewCanvas");
  player.Tap("webTexture");
  EXPECT_EQ(Desktop::Get().started.size(), 1u);
  // The panel must still stand 3 seconds after the tap and be gone at 4.2, so the last count is
  // shown for its time before the panel closes.
  player.Wait(3);
  player.Expect("WebViewPanel");
  player.Wait(1.2);
  player.Absent("WebViewPanel");
}

TEST_F(PromotionTest, TheTrialPanelAsksWithItsOwnQuery) {
  SimpleWebview::ShowTestWebview();
  player.Until("WebViewPanel");
  // Only the end is compared, since the host before it comes from the settings.
  EXPECT_THAT(FindInScene<SimpleWebview>()->Url,
              testing::EndsWith("/ads/?p=android&b=test&f=json&v=2&c=test"));
}

TEST_F(PromotionTest, OnlyWebPicturesShowAndOnlyKnownLinksOpen) {
  // The reader has to pass over the null item, and the semicolon and line end behind the JSON. The
  // @ and FILE are filled in below with the server's address and a local path.
  const std::string list = R"({"Items":[null,
      {"Link":"HTTPS://a.example/X","Image":"@/picture"},
      {"Link":"ftp://b.example","Image":"@/picture"},
      {"Link":"https://c.example","Image":"file://FILE"}]};)";
  ExpectLoggedError("Request Finished with Error! Unsupported protocol");
  const Path file = Engine::Get().DataFolder() / "private.png";
  // The picture really exists, so its tile can be missing only because file addresses are refused.
  WriteFile(file, Bitmap(4, 4).EncodePng());
  player.Wait(1);
  Open(Echo(Replace(Replace(list, "@", address), "FILE", file.string()) + "\r\n"));
  // A click so soon after opening must be ignored, hence no close is counted.
  FindInScene<SimpleWebview>()->OnCloseButton_Clicked();
  EXPECT_EQ(closes, 0);

  player.Wait(0.5);
  EXPECT_FALSE(FindInScene("[WebBtn]https://c.example"));
  const Ref<Node> tile = FindInScene("[WebBtn]HTTPS://a.example/X");
  // The picture of 900 by 301 is scaled to a width of 800: 301 * 800 / 900 is 267.6, cut to 267.
  EXPECT_EQ(tile->Find("webTexture")->Size(), Vec2(800, 267));
  player.Tap(tile->WorldCenter());
  player.Tap(tile->WorldCenter());
  player.Tap(FindInScene("[WebBtn]ftp://b.example")->WorldCenter());
  // Three taps give one start. The second tap on the same tile is dropped and the ftp link never
  // opens, although its picture shows. The scheme is put in lower case, while the path keeps its
  // capital X.
  EXPECT_THAT(Desktop::Get().started, ElementsAre(ElementsAre("xdg-open", "https://a.example/X")));

  player.Tap("CloseButton");
  // Waits longer than the countdown would have run, so a second callback from it would be counted.
  player.Wait(7);
  EXPECT_EQ(closes, 1);
}

TEST_F(PromotionTest, WithNothingToShowItClosesAtOnce) {
  for (const char* error : {"Url is not reachable", "Request Finished with Error! Couldn't connect",
                            "Application NetworkReachability.NotReachable"}) {
    ExpectLoggedError(error);
  }
  const auto expect_closed = [this](const std::string& url) {
    Open(url);
    // Taking the count and resetting it in one step lets each address be checked for exactly one
    // close of its own.
    EXPECT_EQ(std::exchange(closes, 0), 1) << url;
    EXPECT_FALSE(FindInScene<SimpleWebview>());
  };
  for (const char* body : {"", "{}", "[]", "{oops}", R"({"Items":3})"}) expect_closed(Echo(body));
  expect_closed(address + "/none");
  expect_closed(kRefusingAddress);

  // This list does have an item, unlike the ones above, so the close is meant to come from the two
  // switches below.
  const std::string sound = Echo(R"({"Items":[{}]})");
  Reachability::assumed = false;
  expect_closed(sound);
  // Must be set back, or the last case would close for want of a network and not because of the
  // configuration.
  Reachability::assumed = true;
  Spy(kUtilities, "readTextFileFromAssets", R"({"IsShowable":false})");
  expect_closed(sound);
}

TEST_F(PromotionTest, SettingsThatAreNotJsonFail) {
  server.Get("/ads/",
             [](const auto&, auto& answer) { answer.set_content("{oops}", "text/plain"); });
  // Points the ad settings of the running engine at the local server.
  const_cast<Settings&>(Engine::Get().GetSettings()).ads_endpoint = address;
  // A success fails the test at once. An error counts as true only if its text matches exactly.
  VantoAdAdc::FetchVantoAdcInfo(
      *CreateNode("Asker")->Add<Component>(), "p", "c", [](const WebAdInfo&) { FAIL(); },
      [this](const std::string& error) { outcomes.push_back(error == "not a valid json"); });
  EXPECT_TRUE(Outcome());
}

TEST_F(PromotionTest, APageOfLinksReadsAsAList) {
  const std::string page = "<a href=\"x\">\n<img src=\"/x.png\"></a><a href=\"y\">text</a>";
  const WebAdInfo info = VantoAdMsgParser::ParseHtml(page);
  // The second link holds text and no picture, so it gives no item.
  ASSERT_EQ(info.Items.size(), 1u);
  EXPECT_EQ(info.Items[0].Link + " " + info.Items[0].Image, "x https://plumtail.example/x.png");
  for (const std::string& text : Damaged(page)) EXPECT_NO_THROW(VantoAdMsgParser::ParseHtml(text));
}

}  // namespace
}  // namespace plumtail
