#pragma once

#include "engine/Prelude.h"

namespace pomble {

class HudObject;

/// The controls of a running fight: the miracle bar, the fighters' bars, the marker over the player's fighter and the
/// sudden-death banner.
class PanelBattleInterface : public Component {
 public:
  /// The anchored y of the miracle bar once it is up.
  static constexpr float kSlotGroupShownY = 90;

  void ShowBattleInterface();
  void HideBattleInterface();
  void ShowSlotGroup();
  void HideSlotGroup();
  void ShowFighterUI();
  void HideFighterUI();
  /// Marks that fighter for a few seconds.
  void SetCharacterCursor(NodeArg target);
  void StartJudgment();
  void CancelJudgment();

  Ref<Node> rtSlotGroup;

 private:
  void Bind(Binder& bind) override;
  void SlideSlotGroup(float y, float seconds);
  void FadeFighterUI(float alpha);
  Routine CoJudgment();

  Ref<Text> txtJudgment;
  Ref<Node> goJudgmentGorup;
  Ref<CanvasGroup> fighterUIGroup;
  Ref<HudObject> characterCursorHud;
  Ref<CanvasGroup> characterCursorGroup;
  RoutineHandle mJudgment;
};

}  // namespace pomble
