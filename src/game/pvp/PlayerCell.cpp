/*
 * Binds the button on the cell's own node, so that a tap plays a sound and asks ScenePvP for the
 * profile of mUid.
 */
#include "game/pvp/PlayerCell.h"

#include "game/core/SoundManager.h"
#include "game/pvp/ScenePvP.h"

namespace pomble {

void PlayerCell::Bind(Binder& bind) {
  Ref<Button> button;
  bind.Self(button);
  button->onClick = {this, &PlayerCell::OnClick_Info};
}

void PlayerCell::OnClick_Info() {
  SoundManager::instance()->PlaySFX(SFXType::Touch);
  ScenePvP::instance->GetUserInfoSet(mUid);
}

}  // namespace pomble
