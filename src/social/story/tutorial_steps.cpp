/*
 * Runs the tutorial's courses, each a switch on Step() in which a case does one small thing, such
 * as playing a story, pointing at a control, giving a reward or working a real screen. A case with
 * nothing to wait for calls Advance() itself; the others hand over to a helper. A tap on a focus
 * does not reach the control beneath, so the case after a Focus often does what the control would
 * have done. The ids of rewards and posts come from Tuto_Manager, where the Finish methods also
 * record that a course is complete.
 */
#include "base/text.h"
#include "collection/trip/game_manager.h"
#include "collection/trip/ui_package.h"
#include "collection/trip/ui_trip_ticket_list.h"
#include "collection/trip/ui_trip_ticket_list_slot.h"
#include "core/data/lookups.h"
#include "core/extensions/string_extensions.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "home/carpenter/carpenter_manager.h"
#include "home/hud/ui_main_button.h"
#include "home/map/home_manager.h"
#include "home/room/editor/room_editor_manager.h"
#include "social/feed/sns_manager.h"
#include "social/feed/ui_sns_content_view.h"
#include "social/merchant/lesser_manager.h"
#include "social/story/tutorial_overlay.h"
#include "social/story/ui_tutorial.h"
#include "ui/interface_manager.h"

// The steps' numbers are also where Tuto_Manager resumes after a restart: change both together.
namespace plumtail {
namespace {

constexpr SettingId kFilmPrice{"package_film1_price"};

constexpr int kFirstTicket = 1;
constexpr int kFilmTicket = 2;
constexpr int32_t kStrawHat = 102;
constexpr int32_t kPicnicLunch = 9;
constexpr char kHomePictureSaveID[] = "1000001";
constexpr float kHouseScrollPosition = 0.5f;

int TicketPrice(int ticket) { return Db().DB_TutoTicketByID[ticket].Int("price_value"); }
int ReturnPrice(int ticket) { return Db().DB_TutoTicketByID[ticket].Int("return_price_value"); }

// The 1 fills the item id, which comes before the count: Hearts(30) is {HEART, 1, 30}.
RewardItem Hearts(int32_t count) { return {RewardTypes::HEART, 1, count}; }
RewardItem Stars(int32_t count) { return {RewardTypes::STAR, 1, count}; }
RewardItem OneItem(int32_t id) { return {RewardTypes::CONSUMABLE_ITEM, id, 1}; }

// The prefix picks three settings: "tuto1" reads "tuto1_reward_type", "tuto1_reward_id" and
// "tuto1_reward_count".
RewardItem FinalReward(const std::string& tutorial) {
  return {ToRewardType(SettingText(tutorial + "_reward_type")), SettingInt(tutorial + "_reward_id"),
          SettingInt(tutorial + "_reward_count")};
}

PictureData HomePicture(const std::string& post) {
  return {.ContentID = post,
          .PictureSaveID = kHomePictureSaveID,
          .isHomePicture = true,
          .RemoveItemIDs = {"0", "0"}};
}

// Reads the result of the current trip, so it belongs after the return. The index must be in range
// for both lists, or at() throws. Removed items are split at commas: "3,7" gives "3" and "7".
PictureData TripPicture(int index, const std::string& post) {
  const ResultTravelingData& trip = MainSystem::Instance().TravelingData;
  return {.ContentID = post,
          .PictureIndex = index,
          .PictureSaveID = trip.SendPictureID.at(index),
          .RemoveItemIDs = Split(trip.RemovePictureItems.at(index), ',')};
}

// A step that needs the cat shown or hidden calls this itself, since after a restart it may be the
// first to run.
void ShowCats(bool show) {
  Home_Manager& home = *FindInScene<Home_Manager>();
  home.SetCatActive(show);
  // Seeing the cat off has scrolled the house out of view.
  if (show) home.MapScroll->SetPositionX(kHouseScrollPosition);
}

// Presses the slot in code, because a tap on the focus is not passed on. The ticket list must be
// open.
void ChooseTicket(std::string_view slot) {
  FindInScene<UI_Trip_TicketList>()->Find<UI_Trip_TicketListSlot>(slot)->OnClick_Item();
}

void ChooseSecondFilm() {
  UI_Package& bag = *FindInScene<UI_Package>();
  bag.OnClick_SetFilms(*bag.Find("Button_Film2"));
}

}  // namespace

// The ids are bound by position, so their order in Tuto_Manager matters. The feed is looked up on
// each step, even one that does not use it, and must therefore be in the scene throughout. A step
// outside 1 to 35 does nothing.
void UI_Tutorial::ShowTutorialNextStep() {
  const auto& [ticket_hearts, return_stars, end] = Tuto_Manager::CollectionRewardIDTutorial1;
  const auto& [home_post, trip_post] = Tuto_Manager::SNSContentIDTutorial1;
  SNS_Manager& feed = *FindInScene<SNS_Manager>();

  // clang-format off
  switch (Step()) {
    // A first picture, at home.
    case 1: ShowCats(true); return PlayStory("step1");
    case 2: return TakePicture(HomePicture(home_post));
    case 3: ShowCats(true); return PlayStory("step2");

    // A first trip.
    case 4: return Focus("Button_Trip");
    case 5: Ui().OpenTicketList(); return Advance();
    case 6: return Say("step3");
    // The hearts match the ticket's price in the table, so a changed price changes the gift with
    // it.
    case 7: return GiveReward(ticket_hearts, Hearts(TicketPrice(kFirstTicket)));
    case 8:
      ShowCats(true);
      // Step 5 has opened the list unless the game was restarted since; a second one must not be
      // opened over it.
      if (!FindInScene<UI_Trip_TicketList>()) Ui().OpenTicketList();
      return Focus("TicketListTutorialTarget1");
    case 9: ChooseTicket("Ticket_Slot (0)"); return Say("step4");
    case 10: FocusOnceThere("ButtonConfirm"); return;
    case 11: return SetOff();

    // Home again, early.
    case 12: ShowCats(false); return Say("step5");
    case 13: return GiveReward(return_stars, Stars(ReturnPrice(kFirstTicket)));
    case 14: ShowCats(false); return Focus("Button_Trip");
    case 15: Ui().OpenTicketList(); return Advance();
    case 16: FocusOnceThere("ButtonReturnHome"); return;
    case 17: return ReturnEarly(ReturnPrice(kFirstTicket));
    case 18: ShowCats(false); return TakePicture(TripPicture(0, trip_post));
    case 19: ShowCats(true); return PlayStory("step6");

    // The feed, a heart and the replies.
    case 20: return Focus("Button_SNS");
    case 21: feed.StartSNS(); return Advance();
    case 22: return Say("step7");
    case 23: return Focus(trip_post);
    case 24: return CollectHeart(trip_post);
    case 25:
      // After a restart at this step the feed is closed and has to be opened again.
      if (!Ui().isSNSScreen) feed.StartSNS();
      return Say("step8");
    case 26: return Focus(trip_post);
    case 27: feed.OnClick_ViewContentDetail(trip_post, feed.FindTile(trip_post)); return Advance();
    case 28: return Say("step9");
    case 29: return FocusTagged();
    case 30:
      // The post is not open if the course resumes here, and then there is nothing to close.
      if (const auto post = FindInScene<UI_SNS_ContentView>()) post->OnClick_Close();
      return Advance();
    case 31: return FocusTagged();
    case 32: feed.OnClick_Close(); return Advance();

    case 33: ShowCats(true); return PlayStory("step10");
    case 34: return GiveReward(end, FinalReward("tuto1"));
    case 35: return FinishNewGame();
  }
  // clang-format on
}

// The flag is set before the managers are told, so that one that checks it finds the course
// complete.
void UI_Tutorial::FinishNewGame() {
  Tuto_Manager::Instance().isCompleteTutorialForNewGame = true;
  tutorialPanel_->SetActive(false);
  FindInScene<Game_Manager>()->FinishTutorial();
  FindInScene<Home_Manager>()->FinishTutorial();
  FindInScene<Lesser_Manager>()->FinishTutorial();
}

void UI_Tutorial::ShowTutorialFilmNextStep() {
  const auto& [film_hearts, hat, lunch, ticket_hearts, return_stars, end] =
      Tuto_Manager::CollectionRewardIDTutorialFilm;
  const auto& [first_post, second_post] = Tuto_Manager::SNSContentIDTutorial2;
  // Set again on every step, so that a course resumed in the middle has it too. FinishFilm clears
  // it.
  Tuto_Manager::Instance().isTutorialForFilmeIng = true;

  // clang-format off
  switch (Step()) {
    // A second film.
    case 1: return Say("film1");
    // The marker outlives the dialogue of step 3, since clearing the overlay leaves it up; step 4
    // has to remove it.
    case 2: Mark("ImageFilm1"); return Advance();
    case 3: return Say("film2");
    case 4: tutorialPanel_->HideMarker(); return Focus("Button_Film2");
    case 5: ChooseSecondFilm(); return Advance();
    case 6: return Say("film3");
    case 7:
      // Hearts already collected are passed over, so a resumed course goes on without a second
      // gift.
      if (MainSystem::Instance().GetCollectionReward(film_hearts)) return Advance();
      return GiveReward(film_hearts, Hearts(SettingInt(kFilmPrice)));
    case 8: return Focus("Button_BuyFilm1");
    case 9: return BuyFilm(SettingInt(kFilmPrice));

    // Items and the purse.
    case 10: return Say("film4");
    case 11: return GiveReward(hat, OneItem(kStrawHat));
    case 12: return GiveReward(lunch, OneItem(kPicnicLunch));
    case 13: return Say("film5");
    case 14: Mark("Button_Wallet"); return Advance();
    case 15: return Say("film6");
    case 16: tutorialPanel_->HideMarker(); return Advance();

    // There and back, with two pictures.
    case 17: return GiveReward(ticket_hearts, Hearts(TicketPrice(kFilmTicket)));
    case 18: FocusOnceThere("ButtonConfirm"); return;
    case 19: return SetOff();
    case 20: return Say("film7");
    case 21: return GiveReward(return_stars, Stars(ReturnPrice(kFilmTicket)));
    case 22: return Focus("Button_Trip");
    case 23: Ui().OpenTicketList(); return Advance();
    case 24: FocusOnceThere("ButtonReturnHome"); return;
    case 25: return ReturnEarly(ReturnPrice(kFilmTicket));
    case 26: return TakePicture(TripPicture(0, first_post));
    case 27: return TakePicture(TripPicture(1, second_post));

    case 28: ShowCats(true); return PlayStory("film8");
    case 29: return GiveReward(end, FinalReward("tuto2"));
    case 30: return FinishFilm();
  }
  // clang-format on
}

// The trip is marked as ended before the ticket list's data is reset, and the flags change before
// the screens are told, so that whatever reads them sees the finished state.
void UI_Tutorial::FinishFilm() {
  MainSystem& main = MainSystem::Instance();
  main.TravelingData.isEnd = true;
  Tuto_Manager::Instance().isTutorialForFilmeIng = false;
  Tuto_Manager::Instance().isCompleteTutorialForFilm = true;
  main.ResetTicketListData();
  tutorialPanel_->SetActive(false);
  FindInScene<Carpenter_Manager>()->FinishTutorial();
  FindInScene<UI_Main_Button>()->CheckTutorialFinish();
}

// After a restart, leads the player back to the bag in which the film tutorial stopped.
void UI_Tutorial::ReCreateWindowTicketAndPackage() {
  // Read afresh on each step. With the second film already in the bag, steps 5 and 6 only advance;
  // without it, step 5 focuses the button and step 6 chooses the film.
  const bool has_film = MainSystem::Instance().TripPackage.Film2;

  // clang-format off
  switch (Step()) {
    case 1: return Focus("Button_Trip");
    case 2: Ui().OpenTicketList(); return Advance();
    case 3: return Focus("TicketListTutorialTarget2");
    case 4: ChooseTicket("Ticket_Slot (1)"); return Advance();
    case 5:
      if (has_film) return Advance();
      FocusOnceThere("Button_Film2");
      return;
    case 6:
      if (!has_film) ChooseSecondFilm();
      return Advance();
    // After step 6, step 7 lands here and hands over to the film course itself.
    default: return Start(Course::Film);
  }
  // clang-format on
}

void UI_Tutorial::ShowTutorialMyRoomNextStep() {
  const auto& [end] = Tuto_Manager::CollectionRewardIDTutorialMyRoom;

  // clang-format off
  switch (Step()) {
    // The store, the storage and the edit button.
    case 1: return PlayStory("myroom1");
    // A piece taken out of storage may have opened the room in edit mode, which hides the buttons
    // that the course points at.
    case 2:
      if (const auto room = FindInScene<RoomEditor_Manager>()) room->LeaveEditMode();
      // The overlay has a single marker, so marking the next button in steps 4 and 6 moves it, and
      // step 7 takes it away.
      Mark("MyRoomTutorialButton1");
      return Advance();
    case 3: return Say("myroom2");
    case 4: Mark("MyRoomTutorialButton2"); return Advance();
    case 5: return Say("myroom3");
    case 6: Mark("MyRoomTutorialButton3"); return Say("myroom4");

    // Outside, to meet the carpenter.
    case 7: tutorialPanel_->HideMarker(); return PlayStory("myroom5");
    case 8: return Focus("MyRoomTutorialButton4");
    // Closes the room in code after the focus of step 8, because the carpenter marked in step 10
    // is outside.
    case 9: FindInScene<RoomEditor_Manager>()->OnClick_Close(); return Advance();
    case 10: Mark("spineCarpenter"); return Say("myroom6");
    case 11: tutorialPanel_->HideMarker(); return PlayStory("myroom7");
    case 12: return GiveReward(end, FinalReward("tuto3"));
    case 13: return FinishMyRoom();
  }
  // clang-format on
}

// Unlike the other two endings, this one tells no manager; it sets the flags and hides the
// overlay.
void UI_Tutorial::FinishMyRoom() {
  Tuto_Manager::Instance().isCompleteTutorialForMyRoom = true;
  Tuto_Manager::Instance().isTutorialForMyRoomIng = false;
  tutorialPanel_->SetActive(false);
}

}  // namespace plumtail
