/*
 * Lets the player change the volumes, push settings, room setting and language, and opens the
 * contact, terms and staff screens. The handlers write straight into MainSystem or PushManager,
 * with no copy in the window, so closing it undoes nothing. SaveOptions writes what MainSystem
 * holds, and runs on closing, on quitting and before a restart or a language change.
 */
#include "app/options/ui_option.h"

#include "app/hooks.h"
#include "app/options/saved_options.h"
#include "app/web_view_manager.h"
#include "base/log.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "ui/interface_manager.h"
#include "ui/prompts.h"
#include "ui/push_manager.h"

namespace plumtail {
namespace {

constexpr TextId kVersionAndSerial{"109"};
// At a volume of 0 the mixer would stop the music, and raising it again would bring nothing back.
constexpr float kQuietestMusic = 0.0001f;
constexpr int kTripNotifications = 4;

}  // namespace

void Interface_Manager::OpenOption() { Push("OptionPanel"); }

void UI_Option::OnCreate() {
  Find<Slider>("sliderVolumeBGM")->on_change = OnChange_BGM;
  Find<Slider>("sliderVolumeSE")->on_change = OnChange_SE;
  Find<Toggle>("togglePush")->OnChange(OnChange_Push);
  Find<Toggle>("togglePushDay")->OnChange(OnChange_PushDay);
  Find<Toggle>("togglePushNight")->OnChange(OnChange_PushNight);
  Find<Toggle>("toggleMyRoom")->OnChange(OnChange_MyRoomToggle);
  Handle("OnClick_OptionButton", OnClick_OptionButton);
  OnTap(*this, "ButtonCopySerial", OnClick_CopySerialNumber);
  OnTap(*this, "ButtonClose", [this] { OnClick_Close(); });
}

void UI_Option::OnStart() {
  const MainSystem& main = MainSystem::Instance();
  Find<Label>("textInfo")
      ->SetText(Text(kVersionAndSerial, main.ClientVersionString, NameOf(main.isMode),
                     main.Info.ServiceSerial));
  Find<Slider>("sliderVolumeBGM")->SetValue(main.SoundVolume_BGM);
  Find<Slider>("sliderVolumeSE")->SetValue(main.SoundVolume_SE);
  Find<Toggle>("togglePush")->SetOn(main.PushEnable);
  // Day and night consent come from PushManager, not from MainSystem, so SaveOptions does not
  // cover them.
  Find<Toggle>("togglePushDay")->SetOn(PushManager::HasConsent(Enums::FCM::day));
  Find<Toggle>("togglePushNight")->SetOn(PushManager::HasConsent(Enums::FCM::night));
  Find<Toggle>("toggleMyRoom")->SetOn(main.MyRoomAlwaysShow);
  // With fewer than two languages in language_db there is nothing to choose, and the button is
  // hidden.
  Find("buttonLanguage")->SetActive(HasLanguageChoice());
  ScaleIn();
}

void UI_Option::OnChange_BGM(float value) {
  MainSystem& main = MainSystem::Instance();
  // The replaced value is the one that is kept and saved: a slider pulled to 0 leaves 0.0001, and
  // the window next opens with that.
  main.SoundVolume_BGM = value > 0 ? value : kQuietestMusic;
  SoundSystem::Instance().SetVolumeBGM(main.SoundVolume_BGM);
}

// Only stored here, while the music's volume also goes to SoundSystem at once.
void UI_Option::OnChange_SE(float value) { MainSystem::Instance().SoundVolume_SE = value; }

void UI_Option::OnChange_Push(bool on) {
  PlaySE("touch");
  MainSystem::Instance().PushEnable = on;
  // Deletes the local notifications numbered 0 to 3 whether push is turned on or off; nothing here
  // sets new ones.
  for (int i = 0; i < kTripNotifications; ++i) {
    PushManager::Instance().DeleteLocalPush(
        PushManager::PushName(Enums::LocalPush::TripPicture, i));
  }
}

void UI_Option::OnChange_PushDay(bool on) {
  PlaySE("touch");
  PushManager::Instance().PushEnable(Enums::FCM::day, on);
}

void UI_Option::OnChange_PushNight(bool on) {
  PlaySE("touch");
  PushManager::Instance().PushEnable(Enums::FCM::night, on);
}

void UI_Option::OnChange_MyRoomToggle(bool on) {
  PlaySE("touch");
  MainSystem::Instance().MyRoomAlwaysShow = on;
  Call(hooks::change_my_room_enable_state, on);
}

// The type is the text that comes with the pressed button; one that matches no branch only plays
// the sound.
void UI_Option::OnClick_OptionButton(std::string_view type) {
  PlaySE("touch");
  if (type == "contact") {
    WebView_Manager::Instance().ShowContact();
  } else if (type == "terms") {
    Ui().OpenTerms(true);
  } else if (type == "staff") {
    Ui().OpenStaff();
  } else if (type == "language") {
    Ui().OpenSelectLanguage(OnChangeLanguage);
  } else if (type == "title") {
    SaveOptions();
    RestartClient();
  } else if (type == "quit") {
    SaveOptions();
    Engine::Get().Quit();
  }
}

void UI_Option::OnChangeLanguage(const std::string& selectLang) {
  LogInfo("{}", selectLang);
  // Comes before ChangeLanguage, which can lead to a restart and saves nothing but the language.
  // Picking the current language still saves the options.
  SaveOptions();
  ChangeLanguage(selectLang);
}

void UI_Option::OnClick_CopySerialNumber() {
  CopyAndTell(MainSystem::Instance().Info.ServiceSerial);
}

void UI_Option::OnQuit() { SaveOptions(); }

void UI_Option::DestoryUI() {
  LogInfo("Save Options");
  SaveOptions();
  Destroy();
}

}  // namespace plumtail
