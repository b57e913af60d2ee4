#pragma once

#include <vector>

#include "game/arena/scenery/GimmickMagamaExp.h"
#include "game/arena/scenery/HazardArena.h"

namespace pomble {

/// Magma bursts through the floor, under a flickering volcano.
///
/// Attribute: `mountainLightColor`, the colours that the volcano's glow runs through.
class ArenaFire : public HazardArena {
 public:
  /// Opens the next vent at that x.
  void MagmaExp(float posX);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  Routine Excute() override;
  Routine CoMountainLight();

  Ref<SpriteRenderer> mountainLightRenderer;
  std::vector<Color> mountainLightColor;
  std::vector<Ref<GimmickMagamaExp>> magmaList;
  size_t mCurMagmaIdx = 0;
};

}  // namespace pomble
