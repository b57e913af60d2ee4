/*
 * Publishes the scene's instance before starting the title panel, whose consent handlers find
 * their dialogs through it.
 */
#include "game/lobby/title/SceneTitle.h"

#include "game/core/GameManager.h"
#include "game/lobby/title/PanelTitle.h"
#include "game/net/DialogCheckAge.h"

namespace pomble {

POMBLE_COMPONENT(SceneTitle);

void SceneTitle::Bind(Binder& bind) { BIND(panelTitle, dialogTerms, dialogCheckAge); }

void SceneTitle::OnCreate() {
  instance = this;
  GameManager::SyncCanvasScaler();
  panelTitle->Show();
}

}  // namespace pomble
