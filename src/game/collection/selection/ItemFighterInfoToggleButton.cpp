/*
 * Keeps a switch's state and its colours in step. Bind ends with SetIsOn(false), so the pictures
 * match the state before the first flip.
 */
#include "game/collection/selection/ItemFighterInfoToggleButton.h"

namespace pomble {

POMBLE_COMPONENT(ItemFighterInfoToggleButton);

void ItemFighterInfoToggleButton::Bind(Binder& bind) {
  bind.Self(imgBg);
  BIND(imgCheck, goToggleIcon);
  SetIsOn(false);
}

void ItemFighterInfoToggleButton::SetIsOn(bool isOn) {
  mIsOn = isOn;
  imgBg->color = isOn ? COL_BG_ON : COL_BG_OFF;
  imgCheck->color = isOn ? COL_CHECK_ON : COL_CHECK_OFF;
  goToggleIcon->SetActive(isOn);
}

}  // namespace pomble
