/*
 * Copies a target's drawn position plus an offset, and on request its rotation, to its own node
 * late in each frame.
 */
#include "game/ui/HudObject.h"

namespace pomble {

POMBLE_COMPONENT(HudObject);

void HudObject::Bind(Binder& bind) {
  bind.Optional("targetTrans", targetTrans);
  BIND_ATTRS(offset, initOnly, bRotate);
}

void HudObject::LateUpdate() {
  // Without a target nothing has been placed, so initOnly must not remove the component yet.
  if (!targetTrans) return;
  UpdateUiLocalPosFromTargetPos();
  if (initOnly) Remove();
}

void HudObject::UpdateUiLocalPosFromTargetPos() {
  if (!targetTrans) return;
  if (!targetTrans->isActive()) return SetActive(false);
  node().SetPosition(targetTrans->drawPosition() + offset);
  if (bRotate) node().SetRotation(targetTrans->rotation());
}

}  // namespace pomble
