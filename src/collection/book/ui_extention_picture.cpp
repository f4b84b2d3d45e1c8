/*
 * Rolls for one additional picture on the running trip, keeps the offer in local storage,
 * announces it and sells it. CheckExtentionPicture makes the roll and DrawOffer picks and saves a
 * picture, which OnStart restores when the component starts anew. The button and the end of the
 * announcement both lead to OpenOffer, from where a yes passes through OnOfferAnswer and a second
 * question to Purchase. Whether the offer is bought is read from the shared TravelingData, not
 * from a member.
 */
#include "collection/book/ui_extention_picture.h"

#include <algorithm>

#include "core/condition_manager.h"
#include "core/data/lookups.h"
#include "core/data/tables.h"
#include "core/data/weighted_draw.h"
#include "core/main_system.h"
#include "core/player/tuto_manager.h"
#include "core/sound/sound_system.h"
#include "core/time_sys.h"
#include "engine/chance.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "home/hud/ui_main_top.h"
#include "net/calls/ajax_trip.h"
#include "net/calls/ajax_user_data.h"
#include "ui/interface_manager.h"
#include "ui/nickname.h"
#include "ui/prompts.h"

namespace plumtail {
namespace {

// DrawOffer writes both keys and DestroyExtentionPicture deletes both, so an id and its
// announcement mark come and go together.
constexpr char kOfferKey[] = "ResultExtentionPictureID";
constexpr char kIsNewKey[] = "NewExtentionPicture";
constexpr char kCurrency[] = "cash";
// The most that a trip holds, the bought one included.
constexpr int kMostPictures = 4;

constexpr SettingId kIsEnabled{"extention_picture"};
constexpr SettingId kShowSeconds{"extention_showtime"};

constexpr TextId kTripIsOver{"197"};
constexpr TextId kTitle{"198"};
constexpr TextId kSecondLine{"199"};
constexpr TextId kAdded{"201"};
constexpr TextId kAnnouncement{"202"};
constexpr TextId kAskToPay{"203"};

ResultTravelingData& Trip() { return MainSystem::Instance().TravelingData; }

bool IsOnTrip() { return !Trip().TripID.empty() && !Trip().isEnd; }
bool IsBought() { return Trip().HasExtention(); }
bool HasRoomForPicture() { return Trip().PictureCount < kMostPictures; }
// Stricter than IsOnTrip: it turns false as soon as the finish time has come, even while isEnd is
// still unset.
bool IsStillTravelling() {
  return IsOnTrip() && !Trip().isCompleteNow && Now() < Trip().TripFinishTime;
}

// Both rows are needed later: the offer row for price and texts, the picture row for the save_id
// that Purchase sends.
bool IsKnownOffer(std::string_view id) {
  return Db().DB_ExtentionPictureByID.Find(id) && Db().DB_PictureByID.Find(id);
}

// The condition is a column prefix: "condition1" reads condition1_type, condition1_id and
// condition1_value.
bool Holds(const Row& offer, const std::string& condition) {
  return ConditionManager::CheckCondition(offer[condition + "_type"], offer[condition + "_id"],
                                          offer[condition + "_value"]);
}

// Skips pictures that are in the collection already, which is why CheckExtentionPicture asks for
// the collection list before the draw.
Rows Candidates() {
  Rows offers;
  for (const std::string& id : Db().DB_ExtentPictureList) {
    if (MainSystem::Instance().CheckCollectionPicture(Enums::CollectionType::Picture, id)) continue;
    const Row& offer = Db().DB_ExtentionPictureByID[id];
    if (std::ranges::count(offer.List("ticket_id"), Trip().TripID) > 0 &&
        Holds(offer, "condition1") && Holds(offer, "condition2")) {
      offers.push_back(offer);
    }
  }
  return offers;
}

const Row& CatOf(const Row& offer) { return Db().DB_CatByID[offer["cat_id"]]; }

SpritePtr IconOf(const Row& offer) {
  const MainSystem& game = MainSystem::Instance();
  // A "-" in icon_sprite means that the cat's profile sprite stands in.
  return offer["icon_sprite"] == "-" ? game.SpriteCats(CatOf(offer)["profile_sprite"])
                                     : game.SpriteIcons(offer["icon_sprite"]);
}

// The picture's hindmost layer: the place, with nobody in it yet.
SpritePtr PreviewOf(const Row& offer) {
  const MainSystem& game = MainSystem::Instance();
  SpritePtr preview = IconOf(offer);
  // Each matching row overwrites the one before, so the last one in table order wins. The icon
  // stays only if no row yields a sprite name.
  for (const Row& layer : Tables().FindData("pic_layout", "pic_id", offer["id"])) {
    if (layer["type_layer"] == "sprite") {
      preview = game.SpritePicture(layer["key_layer"]);
    } else if (layer["type_layer"] == "pic") {
      const Rows props = Tables().FindData("pic_bg", "layer_key", layer["key_layer"]);
      if (!props.empty()) preview = game.SpritePicture(props.front()["sprite_name"]);
    }
  }
  return preview;
}

// As the server has just done with its own record.
void AppendToTrip(int save_id, int price) {
  // The lists are parallel, one entry per picture, so all of them must grow together. If they held
  // three entries, the bought picture gets index 3 in each.
  ResultTravelingData& trip = Trip();
  trip.ExtentionPictureID = save_id;
  trip.ExtentionUseCash = price;
  trip.ExtentionTripStartTime = trip.TripStartTime;
  ++trip.PictureCount;
  trip.SendPictureID.push_back(std::to_string(save_id));
  trip.TakePictureState.push_back(false);
  trip.RemovePictureItems.push_back("0,0");
  trip.TripPictureTime.push_back(Now());
}

}  // namespace

void UI_ExtentionPicture::OnCreate() {
  buttonExtention_ = Find("buttonExtention");
  checkExtentionUse_ = Find("checkExtentionUse");
  OnTap(*this, "buttonExtention", [this] { OnClick_ExtentionPicture(); });
  buttonExtention_->SetActive(false);
}

void UI_ExtentionPicture::OnStart() {
  if (!IsOnTrip()) return;
  if (IsBought()) {
    // The trip holds a save id, while the offer tables go by picture id, so it is translated here.
    // Local storage plays no part once the offer is bought.
    const Row* picture = Db().DB_PictureBySaveID.Find(Trip().ExtentionPictureID);
    if (!picture || !IsKnownOffer((*picture)["id"])) return;
    ResultExtentionPictureID_ = (*picture)["id"];
    return ShowButton();
  }

  ResultExtentionPictureID_ = MainSystem::LoadLocal_String(kOfferKey).value_or("");
  // An id that has left the tables, or a trip that is already full, also clears the saved keys.
  if (!IsKnownOffer(ResultExtentionPictureID_) || !HasRoomForPicture()) {
    return DestroyExtentionPicture();
  }
  // The age is checked only this once. With a setting of 60, a trip that is exactly 60 seconds old
  // still keeps the button hidden, and OnOfferAnswer can show it later.
  if ((Now() - Trip().TripStartTime).TotalSeconds() > SettingInt(kShowSeconds)) ShowButton();
  isFxExtentionPicture = MainSystem::LoadLocal_String(kIsNewKey) == "1";
}

void UI_ExtentionPicture::CheckExtentionPicture() {
  // Dropping the old offer first means that each early return below leaves none behind.
  DestroyExtentionPicture();
  if (!SettingBool(kIsEnabled) || !Tuto_Manager::Instance().AreTripTutorialsComplete()) return;
  if (!HasRoomForPicture()) return;
  // The percentage is scaled to hundredths: an extention_per of 25 gives 2500, and a roll of 2500
  // or more ends without an offer.
  if (RandomInt(0, 10'000) >= Db().DB_TicketByID[Trip().TripID].Int("extention_per") * 100) return;
  Ajax_UserData::GetPictureCollectionList(Guard([this](bool) { DrawOffer(); }));
}

void UI_ExtentionPicture::DrawOffer() {
  const Rows offers = Candidates();
  // The trip is checked again because the answer comes later than the roll. Without any weight
  // among the candidates there is nothing to draw.
  if (!IsOnTrip() || !HasWeight(offers)) return;
  ResultExtentionPictureID_ = MainSystem::Get_ProbValue(offers, "id");
  MainSystem::SaveLocal_String(kOfferKey, ResultExtentionPictureID_);
  SetAnnouncementPending(true);
}

// Storage and flag change together, so that OnStart finds the same state that was last in memory.
void UI_ExtentionPicture::SetAnnouncementPending(bool pending) {
  MainSystem::SaveLocal_String(kIsNewKey, pending ? "1" : "0");
  isFxExtentionPicture = pending;
}

void UI_ExtentionPicture::DestroyExtentionPicture() {
  ResultExtentionPictureID_.clear();
  isFxExtentionPicture = false;
  MainSystem::DeleteLocal_String(kOfferKey);
  MainSystem::DeleteLocal_String(kIsNewKey);
  buttonExtention_->SetActive(false);
}

void UI_ExtentionPicture::ShowExtentionPictureFX() {
  const Row* offer = Offer();
  if (!offer) return;
  Ui().ShowFX_ExtentionPicture(IconOf(*offer),
                               Text(kAnnouncement, ShownNickname(), CatOf(*offer)["name"]),
                               Guard([this] { OpenOffer(); }));
  // The mark is cleared when the announcement opens, not when it closes, so one that is cut short
  // does not come back.
  SetAnnouncementPending(false);
}

const Row* UI_ExtentionPicture::Offer() const {
  return Db().DB_ExtentionPictureByID.Find(ResultExtentionPictureID_);
}

// Also called after a purchase, to turn on the check mark.
void UI_ExtentionPicture::ShowButton() {
  const Row* offer = Offer();
  if (!offer) return;
  Find<Image>("extentionCatIcon")->SetSprite(IconOf(*offer));
  checkExtentionUse_->SetActive(IsBought());
  buttonExtention_->SetActive(true);
}

void UI_ExtentionPicture::OnClick_ExtentionPicture() {
  PlaySE("touch");
  OpenOffer();
}

void UI_ExtentionPicture::OpenOffer() {
  if (!Offer()) return;
  const Row& offer = *Offer();
  const std::string title = Text(kTitle, CatOf(offer)["name"]);
  const std::string second_line = Text(kSecondLine, CatOf(offer)["name"]);
  PlaySE("cat_01");
  if (IsBought()) {
    Ui().OpenExtentionPictureInfo(PreviewOf(offer), IconOf(offer), kCurrency, offer["price_cash"],
                                  title, offer.Lines("text"), second_line, {});
  } else {
    Ui().OpenExtentionPictureConfirm(PreviewOf(offer), IconOf(offer), kCurrency,
                                     offer["price_cash"], title, offer.Lines("text"), second_line,
                                     Guard([this](bool yes) { OnOfferAnswer(yes); }));
  }
}

void UI_ExtentionPicture::OnOfferAnswer(bool accepted) {
  // Whatever the answer, the button appears, so a declined offer can be opened again from the home
  // screen.
  ShowButton();
  if (!accepted || !Offer() || !CanPayOrOfferStore(kCurrency, Offer()->Int("price_cash"))) return;
  Ui().OpenConfirm(Text(kAskToPay), Guard([this](bool yes) {
                     if (yes) Purchase();
                   }));
}

void UI_ExtentionPicture::Purchase() {
  // Two windows may have stood open past the finish time, so the trip is checked once more before
  // anything is paid.
  if (!Offer() || !IsStillTravelling()) {
    return ShowAlert(kTripIsOver, Guard([this] { DestroyExtentionPicture(); }));
  }
  const int price = Offer()->Int("price_cash");
  const int save_id = Db().DB_PictureByID[ResultExtentionPictureID_].Int("save_id");
  // Sets the flag and tests its old value in one step: a second call while a request is running
  // stops here. OnPurchased clears it.
  if (std::exchange(isUpdateExtentionPicture_, true)) return;

  auto show = Guard([this](bool ok) { OnPurchased(ok); });
  Ui().ShowLoading(true);
  // This handler does not use the component, so the trip record is updated even if only the
  // guarded part is tied to it. The record must change before show, since ShowButton reads
  // IsBought from it.
  Ajax_Trip::UpdateExtentionPicture(price, save_id, [=](bool ok) mutable {
    Ui().ShowLoading(false);
    if (ok) AppendToTrip(save_id, price);
    show(ok);
  });
}

void UI_ExtentionPicture::OnPurchased(bool ok) {
  isUpdateExtentionPicture_ = false;
  if (!ok) return ShowAlert(kRequestFailed, RestartClient);
  UI_Main_Top::Refresh();
  ShowButton();
  PlaySE("get_item");
  Ui().OpenDialogue(Text(kAdded));
}

}  // namespace plumtail
