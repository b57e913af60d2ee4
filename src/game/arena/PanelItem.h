#pragma once

#include "engine/Prelude.h"

namespace pomble {

class MiracleAim;

/// The touch layer over the arena, on which the player aims the selected miracle.
class PanelItem : public Component, public PressHandler {
 public:
  void ItemIcon(bool isShow);

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  Routine ShowItemIcon();

  Ref<MiracleAim> aim;
};

}  // namespace pomble
