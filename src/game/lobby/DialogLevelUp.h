#pragma once

#include "game/ui/SUIPanel.h"

namespace pomble {

/// Announces the player's new level, its reward and what it unlocks. A scene includes "Panel/DialogLevelUp".
class DialogLevelUp : public SUIPanel {
 public:
  void UpdateInfo() override;
  void BackPress() override;

 private:
  void Bind(Binder& bind) override;
  Routine CoClose();

  Ref<Animator> anim;
  Ref<CanvasGroup> levelupGroup;
  Ref<Text> txtLevel, txtRewardValue, txtTotemStepValue, txtItemSlotValue;
  Ref<Image> imgRewardIcon;
  Ref<Node> goTotemStep, goItemSlot;
  RoutineHandle mCloseEvent;
};

}  // namespace pomble
