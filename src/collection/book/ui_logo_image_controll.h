#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plumtail {

// The kit's <partner-logo>, named "PartnerLogo": the logo of whoever presents a picture, which
// leads to their page. It stays hidden for a picture that has none.
class UI_LogoImageControll final : public Component {
 public:
  void InitLogoImage(std::string_view pictureID);
  void OnClick_TouchImage();

 private:
  void OnCreate() override;

  std::string linkURL_;
};

}  // namespace plumtail
