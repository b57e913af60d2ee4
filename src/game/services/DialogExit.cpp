/*
 * Quits the game on OK; on No or the back key it brings the lobby's status bar back and closes.
 */
#include "game/services/DialogExit.h"

#include "engine/app/Engine.h"
#include "game/core/SoundManager.h"
#include "game/lobby/PanelStatus.h"
#include "game/lobby/SceneLobby.h"
#include "game/ui/ModuleBlurPanel.h"

namespace pomble {

POMBLE_COMPONENT(DialogExit);

void DialogExit::Bind(Binder& bind) {
  bind.Click("btnNo", {this, &DialogExit::BackPress});
  bind.Click("btnOk", [] {
    SoundManager::instance()->PlaySFX(SFXType::UIBtn);
    Engine::Quit();
  });
}

void DialogExit::BackPress() {
  SoundManager::instance()->PlaySFX(SFXType::UIBtn);
  // Further back presses are ignored from here until OnDisable.
  ignoreBackPress = mIsBlockingBack = true;
  SceneLobby::instance->panelBlur->SetBlurPanel(false);
  PanelStatus::instance->ShowAll(0.1f);
  Close();
}

void DialogExit::OnDisable() {
  // The flag is shared with other panels and the tours, so it is cleared only if this dialog set
  // it.
  if (std::exchange(mIsBlockingBack, false)) ignoreBackPress = false;
}

}  // namespace pomble
