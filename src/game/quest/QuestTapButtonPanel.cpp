/*
 * Switches the tab bar's look and reports presses to the static onClick. Select is the path of a
 * press, with sound and callback, and does nothing while buttonEnabled is false; SetUi changes
 * only the look, so it can mark a tab without causing a page change.
 */
#include "game/quest/QuestTapButtonPanel.h"

#include "game/core/SoundManager.h"
#include "game/lobby/Fading.h"

namespace pomble {

POMBLE_COMPONENT(QuestTapButtonPanel);

void QuestTapButtonPanel::Bind(Binder& bind) {
  bind.Self(mGroup);
  BIND(tabs, pressedButtonObjects, idleButtonObjects, questRedDot, achievementRedDot);
  BIND_ATTRS(initSelectedIndex);
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->onClick = Guarded([this, i] { Select(i); });
}

void QuestTapButtonPanel::Select(int index) {
  if (!buttonEnabled) return;
  SoundManager::instance()->PlaySFX(SFXType::QuestMoveButton, 2);
  SetUi(index);
  onClick(index);
}

void QuestTapButtonPanel::SetUi(int index) {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    // Both lists need an entry for each tab, or at() throws.
    pressedButtonObjects.at(i)->SetActive(i == index);
    idleButtonObjects.at(i)->SetActive(i != index);
  }
}

void QuestTapButtonPanel::Show() {
  SetActive(true);
  buttonEnabled = true;
  // A fade still running on the group would work against the fade-in.
  Tween::KillAll(mGroup);
  Tween::Fade(mGroup, 1, 0.6f).SetEase(Ease::InCubic);
}

void QuestTapButtonPanel::Hide() {
  buttonEnabled = false;
  FadeOut(mGroup, node(), 0.3f);
}

void QuestTapButtonPanel::SetRedDot(bool questRedDotOn, bool achievementRedDotOn) {
  questRedDot->SetActive(questRedDotOn);
  achievementRedDot->SetActive(achievementRedDotOn);
}

}  // namespace pomble
