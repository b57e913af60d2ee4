#pragma once

#include "engine/Prelude.h"

namespace pomble {

class PopupEffect;

/// The box of a paused battle: rules, continue, give up.
class PanelPause : public Component {
 public:
  void ShowPause();
  void HidePause();

 private:
  void Bind(Binder& bind) override;
  void Init();

  Ref<PopupEffect> effect;
  Ref<Node> rtBox, goTierUp, goPvP;
  Ref<Image> imgPvPLight;
};

}  // namespace pomble
