/*
 * Checks the buttons around the town map: zoom, menu, store, room and frame choice, together with
 * the notices that a configuration check can raise. Tests press buttons through player where the
 * way there matters, and call UI_Main_Button or UI_Main_Top directly where a special answer or an
 * exact moment is needed. Presses that follow each other too closely are dropped, which is why
 * several loops wait 0.6 seconds before the next round. A last fixture goes through the same
 * screens in four languages.
 */
#include "app/update/check_config.h"
#include "core/player/town_frame.h"
#include "core/player/tuto_manager.h"
#include "core/save/plain_store.h"
#include "engine/os/bridge.h"
#include "engine/os/desktop.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "home/hud/ui_main_button.h"
#include "home/hud/ui_main_top.h"
#include "support/log_watch.h"
#include "support/map_test.h"
#include "ui/interface_manager.h"

namespace plumtail {
namespace {

class HudTest : public MapTest {
 protected:
  static Ref<UI_Main_Button> Buttons() { return FindInScene<UI_Main_Button>(); }
  static float Zoom() { return Home()->MapScroll->Content().scale.x; }
  // The last argument of the first program that was started, so a test can check one link with it.
  // When nothing was started, at(0) throws and the test fails.
  static std::string LastLink() { return Desktop::Get().started.at(0).back(); }
};

TEST_F(HudTest, TheZoomStaysInRangeAndIsRemembered) {
  player.Tap("ButtonZoomOut");
  EXPECT_EQ(Zoom(), 1);
  // The levels are 1, 1.2, 1.5 and 2. The fourth press finds the map at 2 and must leave it there,
  // as the first press of the test did at 1.
  for (const float expected : {1.2f, 1.5f, 2.f, 2.f}) {
    player.Tap("ButtonZoomIn");
    EXPECT_EQ(Zoom(), expected);
  }
  player.Tap("ButtonZoomOut");
  ReloadScene();
  EXPECT_EQ(Zoom(), 1.5f);
  Shot("home-zoomed");

  // A stored level outside the range is taken as the nearest end: 99 gives the largest zoom and -1
  // the smallest.
  for (const auto& [stored, expected] : {std::pair{99, 2.f}, {-1, 1.f}}) {
    Named("MapZoom")->SetActive(false);
    Save::SaveInt("MapZoomLevel", stored);
    ReloadScene();
    EXPECT_EQ(Zoom(), expected);
  }
}

TEST_F(HudTest, OnlyOnePressInHalfASecondActs) {
  // Both calls come without a frame between them, so the second falls into the half second after
  // the first and must do nothing. The wait of 0.6 seconds then puts the next press outside that
  // time.
  Buttons()->OnClick_Buttons("menu");
  Buttons()->OnClick_Buttons("menu");
  EXPECT_EQ(Ui().OpenWindows().size(), 1u);
  player.Wait(0.6);
  player.Tap("MainMenuPanel/ButtonClose");
  player.Tap("Button_Menu");
  player.Expect("MainMenuPanel");
}

TEST_F(HudTest, TheRoomButtonsWaitForTheTutorialsAndTheirCondition) {
  const auto check = [&](bool shown) {
    Buttons()->CheckTutorialFinish();
    EXPECT_EQ(player.Sees("buttonMyRoom"), shown);
    EXPECT_EQ(player.Sees("buttonMyRoomInHouse"), shown);
  };
  check(true);
  Tuto_Manager::Instance().isCompleteTutorialForFilm = false;
  check(false);
  // A hidden button is not enough: the action behind it must refuse as well, so it is called
  // directly here.
  Buttons()->OnClick_Buttons("roomEdit");
  EXPECT_THAT(Ui().OpenWindows(), testing::IsEmpty());
  Shot("home-no-room-button");

  Tuto_Manager::Instance().isCompleteTutorialForFilm = true;
  Set("room_system_condition", "picture_count");
  Set("room_system_condition_value", "999");
  // The test's collection satisfies a count of 1 but not one of 999, so changing the value alone
  // switches the buttons.
  check(false);
  Set("room_system_condition_value", "1");
  check(true);
}

TEST_F(HudTest, APressNoticesNewContentAndRestarts) {
  Set("contentVersion", "0");
  player.Tap("Button_Menu");
  player.Until("TextDialogue", "@upgrade_content");
  player.Tap("SystemUI_SelectButtons/Button0");
  player.Until([] { return Stage::Get().SceneName() == "Update"; }, "the restart");
}

TEST_F(HudTest, TheServerMayTurnTheClientAway) {
  // The answers are handed in directly, with unnamed fields left at their defaults, so each call
  // tries one case. The server that is not live comes last because its button leaves for the
  // Update scene, where these buttons are no longer at hand.
  Buttons()->OnCompleteCheckConfig({.isNoneFile = true});
  player.Absent("SystemUI_SelectButtons");

  Buttons()->OnCompleteCheckConfig({.isUpdateClient = true});
  player.Expect("TextDialogue", "@upgrade_client");
  player.Tap("SystemUI_SelectButtons/Button0");
  EXPECT_EQ(LastLink(), main.market_url);

  Buttons()->OnCompleteCheckConfig({.ServerStateLive = false, .ServerStateString = "Napping"});
  player.Expect("TextDialogue", "Napping");
  player.Tap("SystemUI_SelectButtons/Button0");
  player.Until([] { return Stage::Get().SceneName() == "Update"; }, "the restart");
}

TEST_F(HudTest, TheMenuOffersWhatThisBuildHas) {
  player.Tap("Button_Menu");
  player.Until("buttonNotice");
  player.Absent("buttonLeaderBoard");
  player.Tap("buttonCommunity");
  EXPECT_EQ(LastLink(), SettingText("community_url"));
  player.Back();
  player.Absent("MainMenuPanel");

  Set("googleplayservice", "TRUE");
  player.Wait(0.5);
  player.Tap("Button_Menu");
  player.Tap("buttonLeaderBoard");
  player.Absent("MainMenuPanel/buttonOfferwall");
}

TEST_F(HudTest, EveryMenuEntryLeadsToItsWindow) {
  player.Tap("Button_Menu");
  for (const auto& [entry, window] : {std::pair{"buttonMission", "AchievementsPanel"},
                                      {"buttonStore", "StorePanel"},
                                      {"buttonOption", "OptionPanel"},
                                      {"buttonAccount", "AccountPanel"},
                                      {"buttonCollection", "CollectionPicture"},
                                      {"buttonCollectionSpecial", "CollectionPictureExtention"}}) {
    player.Tap(entry);
    player.Until(window);
    // The window may stand under the loading cover at first, so the back key waits until the cover
    // is gone. It must close that window alone: the next round presses its entry in the menu
    // without opening the menu again.
    player.Until([] { return !Ui().isShowLoading(); }, "the cover to go");
    player.Back();
    player.Absent(window);
    player.Wait(0.6);
  }
  player.Tap("buttonNotice");
  player.Until("NoticePanel/ButtonClose");
}

TEST_F(HudTest, TheCouponPageDependsOnTheBuildsMode) {
  std::vector<std::string> pages;
  // Stands in for the browser and notes the address instead of opening a page. It has to be in
  // place before the first press.
  Bridge::Get().Serve("InAppBrowser", "OpenURL", [&](const Bridge::Arguments& given) {
    pages.push_back(given.at(0).Text());
    return BridgeValue();
  });
  player.Tap("Button_Menu");
  // The mode changes while the menu is open, so the page must be chosen at the press and not when
  // the menu is built.
  main.isMode = Enums::GameMode::R;
  player.Tap("buttonCoupon");
  main.isMode = Enums::GameMode::T;
  player.Tap("buttonCoupon");
  player.Tap("buttonHelp");
  EXPECT_THAT(pages, testing::ElementsAre(SettingText("coupon_url"), SettingText("coupon_url_test"),
                                          SettingText("help_url")));
}

TEST_F(HudTest, OnlyAnOpenFrameThatIsNotInUseCanBeChosen) {
  Ui().OpenTownFrameList([] { Home()->ResetHomeManager(); });
  // Slot 1 is the frame in use and slot 4 is not open yet. Each is refused with its own text, and
  // the choice stays at 1.
  for (const auto& [slot, text] : {std::pair{"FrameSlot1", "@165"}, {"FrameSlot4", "@166"}}) {
    player.Tap(slot);
    player.Expect("TextDialogue", text);
    player.Back();
    player.Wait(0.6);
  }
  EXPECT_EQ(main.User.TownFrameID, "1");

  main.SetCollectionReward("8");
  player.Tap("TownFrameListPanel/ButtonClose");
  Ui().OpenTownFrameList([] { Home()->ResetHomeManager(); });
  player.Tap("FrameSlot3");
  player.Expect("FrameSlot3/buttonCheck");
  player.Absent("FrameSlot1/buttonCheck");
  player.Tap("TownFrameListPanel/ButtonClose");
  // The map gets its new frame through the ResetHomeManager callback given to the list, so the
  // picture is compared after the list has closed.
  EXPECT_EQ(Named("TownFrameR")->Require<Image>()->GetSprite(), main.SpriteTownFrame("3"));
  EXPECT_EQ(LoadTownFrameID(), "3");
  Home()->MapScroll->SetPositionX(0);
  Shot("home-west");

  // An id that belongs to no frame must not survive loading; the first frame takes its place.
  SaveTownFrameID("99");
  EXPECT_EQ(LoadTownFrameID(), "1");
}

TEST_F(HudTest, EachWayToTheStoreOpensItsOwnTab) {
  for (const auto& [button, tab, other] : {std::tuple{"ButtonHeartStore", "Tab_heart", "Tab_cash"},
                                           {"ButtonCashStore", "Tab_cash", "Tab_heart"},
                                           {"Button_ItemShop", "Tab_item", "Tab_cash"},
                                           {"Button_Store", "Tab_cash", "Tab_item"}}) {
    player.Tap(button);
    player.Until(std::string("StorePanel/") + tab + "/Check");
    player.Absent(std::string("StorePanel/") + other + "/Check");
    player.Tap("StorePanel/ButtonClose");
    player.Absent("StorePanel");
    player.Wait(0.6);
  }
  // The loop has just waited 0.6 seconds, so the limit on quick presses is not the cause: the top
  // bar itself has no store tab to open for this word.
  FindInScene<UI_Main_Top>()->OnClick_Store("item");
  EXPECT_THAT(Ui().OpenWindows(), testing::IsEmpty());
}

// A developer's aid that nothing in the game calls: it reports a grant and shows the new balances.
TEST_F(HudTest, TheGrantReportNamesEachItemAndRefreshesTheTopBar) {
  main.User.Heart = 4321;
  // Takes a list of items or a single one. The hearts were changed in main alone, so seeing 4321
  // afterwards proves that the call refreshed the bar.
  UI_Main_Button::Temp(true, std::vector<UserItem>{{.Id = 5, .Count = 2}, {.Id = 7, .Count = 1}});
  EXPECT_TRUE(WasLogged("Item 5 x2"));
  EXPECT_TRUE(WasLogged("Item 7 x1"));
  player.Expect("UserHeartCount", "4321");

  UI_Main_Button::Temp(false, RewardItem{.ItemId = 9, .ItemCount = 3});
  EXPECT_TRUE(WasLogged("Result: false"));
  EXPECT_TRUE(WasLogged("Item 9 x3"));
}

class HudLanguageTest : public HomeTest, public testing::WithParamInterface<std::string> {
 protected:
  // GetParam can be used this early because GoogleTest sets the parameter before it constructs the
  // fixture. The language must be known when the home scene starts.
  HudLanguageTest() : HomeTest("collector", {.language = GetParam()}) {}
};

TEST_P(HudLanguageTest, EveryTextFits) {
  FindInScene<Home_Manager>()->StartHideAndSeek(Home_Manager::CatType::MyCat);
  // The language is part of the name, so that the four runs do not write over each other's
  // pictures.
  Shot("home-" + GetParam());
  player.Tap("Button_Menu");
  player.Wait(1);
  Shot("menu-" + GetParam());
  Ui().OpenTownFrameList({});
  player.Wait(1);
  Shot("frames-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, HudLanguageTest,
                         testing::Values("English", "Korean", "Japanese", "Chinese"));

}  // namespace
}  // namespace plumtail
