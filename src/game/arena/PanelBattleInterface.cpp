/*
 * Slides the miracle bar, fades the fighters' bars, marks a fighter and plays the sudden-death
 * banner. The bar and the fighters' bars can be switched together or apart. Before a new tween
 * starts, the old ones on the same target are killed, so a quick show and hide do not pull against
 * each other.
 */
#include "game/arena/PanelBattleInterface.h"

#include "game/arena/HudMotion.h"
#include "game/ui/HudObject.h"

namespace pomble {
namespace {

constexpr float kSlotGroupHiddenY = -100;

}  // namespace

POMBLE_COMPONENT(PanelBattleInterface);

void PanelBattleInterface::Bind(Binder& bind) {
  BIND(rtSlotGroup, txtJudgment, goJudgmentGorup, fighterUIGroup, characterCursorHud, characterCursorGroup);
}

void PanelBattleInterface::ShowBattleInterface() {
  ShowSlotGroup();
  ShowFighterUI();
}

void PanelBattleInterface::HideBattleInterface() {
  HideSlotGroup();
  HideFighterUI();
}

void PanelBattleInterface::ShowSlotGroup() { SlideSlotGroup(kSlotGroupShownY, 0.3f); }
void PanelBattleInterface::HideSlotGroup() { SlideSlotGroup(kSlotGroupHiddenY, 0.4f); }
void PanelBattleInterface::ShowFighterUI() { FadeFighterUI(1); }
void PanelBattleInterface::HideFighterUI() { FadeFighterUI(0); }

void PanelBattleInterface::SlideSlotGroup(float y, float seconds) {
  Tween::KillAll(rtSlotGroup);
  Tween::AnchorPosY(rtSlotGroup, y, seconds).SetEase(Ease::OutBack).SetUnscaled();
}

void PanelBattleInterface::FadeFighterUI(float alpha) {
  Tween::KillAll(fighterUIGroup);
  Tween::Fade(fighterUIGroup, alpha, 0.3f).SetUnscaled();
}

void PanelBattleInterface::SetCharacterCursor(NodeArg target) {
  characterCursorHud->targetTrans = *target;
  characterCursorHud->SetActive(true);
  Tween::KillAll(characterCursorGroup);
  characterCursorGroup->alpha = 1;
  // The marker stays at full strength for 3 seconds and is gone after 3.5. A new target kills this
  // tween first, so its own 3 seconds start afresh.
  Tween::Fade(characterCursorGroup, 0, 0.5f).SetDelay(3);
}

void PanelBattleInterface::StartJudgment() {
  CancelJudgment();
  mJudgment = StartRoutine(CoJudgment());
}

// Stopping the routine skips its last line, so the banner has to be hidden here as well.
// StartJudgment relies on this to replay the banner from the start.
void PanelBattleInterface::CancelJudgment() {
  mJudgment.Stop();
  Tween::KillAll(txtJudgment);
  goJudgmentGorup->SetActive(false);
}

Routine PanelBattleInterface::CoJudgment() {
  goJudgmentGorup->SetActive(true);
  txtJudgment->SetAlpha(0);
  Spring(txtJudgment, 0.7f, 1, 1.2f);
  co_await Tween::Fade(txtJudgment, 1, 0.2f);
  // The cubic ease keeps the text readable for most of the fade: halfway through the 2 seconds its
  // alpha is still 1 - 0.5^3 = 0.875.
  co_await Tween::Fade(txtJudgment, 0, 2).SetEase(Ease::InCubic);
  goJudgmentGorup->SetActive(false);
}

}  // namespace pomble
