#pragma once

#include "engine/Prelude.h"

namespace pomble {

class PopupEffect;

/// Shows what giving up would cost, and asks whether to.
class PanelAbandon : public Component {
 public:
  void ShowAbandon();
  void HideAbandon();
  bool isShow() const { return mIsShow; }

 private:
  void Bind(Binder& bind) override;
  void Init();
  void OnClickYes();

  Ref<PopupEffect> effect;
  Ref<Text> txtDesc, txtYes, txtNo, txtLose;
  Ref<Image> imgPenaltyIcon;
  Sprite sprFollower, sprTrophy;
  bool mIsShow = false;
};

}  // namespace pomble
