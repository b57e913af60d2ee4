#pragma once

#include "game/arena/scenery/GimmickWaterFall.h"
#include "game/arena/scenery/HazardArena.h"

namespace pomble {

class SoundManager;

/// A torrent that pours on to the middle of the floor.
class ArenaWaterfall : public HazardArena {
 private:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnDisable() override;
  Routine Excute() override;

  Ref<GimmickWaterFall> gimmick;
  /// Fades the torrent in as its pool rises, and out as that sinks.
  Ref<CanvasGroup> torrent;
  /// Kept, because the arena may outlast it when the game closes.
  Ref<SoundManager> mSound;
};

}  // namespace pomble
