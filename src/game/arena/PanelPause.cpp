/*
 * Opens and closes the pause box, whose buttons hand over to SceneIngame. Init fits the box to the
 * kind of stage each time it is shown. The light tweens are unscaled, so they run even when the
 * battle's time stands still.
 */
#include "game/arena/PanelPause.h"

#include "game/arena/HudMotion.h"
#include "game/battle/SceneIngame.h"
#include "game/battle/Stage.h"
#include "game/ui/PopupEffect.h"

namespace pomble {

POMBLE_COMPONENT(PanelPause);

void PanelPause::Bind(Binder& bind) {
  BIND(rtBox, goTierUp, goPvP, imgPvPLight);
  bind.Self(effect);
  bind.Click("btnRule", [] { SceneIngame::instance->ShowRulePanel(); });
  bind.Click("btnContinue", [] { SceneIngame::instance->Resume(); });
  bind.Click("btnAbandon", [] { SceneIngame::instance->ShowAbandonPanel(); });
}

void PanelPause::Init() {
  // Until the game is set up there is no stage to ask about, so the layout stays as it is.
  if (!GameManager::isInit) return;
  goTierUp->SetActive(IsTierUpStage());
  goPvP->SetActive(IsPvPStage());
  rtBox->SetAnchoredPosition({0, IsTierUpStage() ? -88.0f : -70.0f});
}

void PanelPause::ShowPause() {
  Init();
  SetActive(true);
  effect->Open();
  Tween::KillAll(imgPvPLight);
  imgPvPLight->SetAlpha(0);
  Tween::Fade(imgPvPLight, 1, 0.6f).SetUnscaled();
}

void PanelPause::HidePause() {
  Tween::KillAll(imgPvPLight);
  // Fading over the popup's own closing time lets the light and the box finish together.
  Tween::Fade(imgPvPLight, 0, effect->closeTime).SetUnscaled();
  effect->Close(Deactivate(node()));
}

}  // namespace pomble
