#pragma once

#include "game/collection/selection/FieldArena.h"
#include "game/lobby/FieldBase.h"

namespace pomble {

/// The lobby's field for one area, with the arenas of its four stages. Arenas count from 0 here.
class FieldArea : public FieldBase {
 public:
  static constexpr float ARENA_SCALE = 1.25f;

  /// Zooms in on an arena, or with a negative one back out.
  void EnterArena(int arenaID);
  void PressArena(int arenaID);
  void ReleaseArena(int arenaID) { Spring(arenaID, 0.7f); }

  std::vector<Ref<FieldArena>> fieldArenaList;

 private:
  void Bind(Binder& bind) override;
  void Spring(int arenaID, float seconds);
};

}  // namespace pomble
