#pragma once

#include "game/data/TableFront.h"
#include "model/tables/TextRows.h"

namespace pomble {

struct Data_LoadingTip : TableFront<Data_LoadingTip, LoadingTipRow> {
  using TableFront::GetData;
  /// A random tip for a scene, at the player's level or a given one; nothing when none fits.
  static Shared<Data_LoadingTip> GetData(SceneType scene);
  static Shared<Data_LoadingTip> GetData(SceneType scene, int level);
};

}  // namespace pomble
