#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace plumtail {

// The bag's popup that asks how a film is to be paid for. It sits on the bag's own node.
class UI_Package_SetFilm final : public Component {
 public:
  Ref<Node> setFilmPanel;

  // Points at the film slot `button`, and offers only films that the bag lacks.
  void ShowSetFilmPanel(const Node& button, int maxFilmCount,
                        Callback<Enums::FlimType> resultHandler);
  void OnClick_SetFilm(Enums::FlimType type);
  void OnClick_Close();

 private:
  void OnCreate() override;

  Callback<Enums::FlimType> resultHandler_;
};

}  // namespace plumtail
