/*
 * Shows a picture's logo, if it has one, and opens its link when tapped.
 */
#include "collection/book/ui_logo_image_controll.h"

#include "core/data/tables.h"
#include "core/main_system.h"
#include "core/sound/sound_system.h"
#include "engine/os/desktop.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace plumtail {

void UI_LogoImageControll::OnCreate() {
  Owner().Require<Button>()->OnTap([this] { OnClick_TouchImage(); });
  SetActive(false);
}

void UI_LogoImageControll::InitLogoImage(std::string_view pictureID) {
  const Rows rows = Tables().FindData("pic_info", "id", pictureID);
  // An unknown picture leaves the logo as it was, which is hidden after OnCreate.
  if (rows.empty()) return;
  const std::string& sprite = rows.front()["logo_sprite"];
  // A "-" stands for no logo.
  SetActive(sprite != "-");
  if (!IsActive()) return;
  Find<Image>("imageLogo")->SetSprite(MainSystem::Instance().SpriteIcons(sprite));
  linkURL_ = rows.front()["link_android"];
}

void UI_LogoImageControll::OnClick_TouchImage() {
  // A logo may come without a link, and a tap then does nothing.
  if (linkURL_.empty()) return;
  PlaySE("touch");
  Desktop::Get().OpenLink(linkURL_);
}

}  // namespace plumtail
