#pragma once

#include "engine/Prelude.h"

namespace pomble {

/// Keeps its node over another, which may be in the world, and hides it when that is hidden.
/// Attributes: `targetTrans` (a name), `offset` (world units), `initOnly` (places it once), `bRotate`.
class HudObject : public Component {
 public:
  void UpdateUiLocalPosFromTargetPos();

  Ref<Node> targetTrans;
  Vec2 offset;
  bool initOnly = false;
  bool bRotate = false;

 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;
};

}  // namespace pomble
