#pragma once

#include "game/collection/CellGroupCollection.h"
#include "game/collection/fighters/CellFighterCollection.h"

namespace pomble {

class FavorabilityGauge;

/// A tribe's row: its favour, its four fighters and its reward.
class CellGroupFighterCollection : public CellGroupCollection, public ISUIScrollItem<ViewDataCollectionGroupFighter> {
 public:
  /// Gets the tribe and the button's place in the world.
  static inline Action<int, Vec2> onRewardButtonClicked;

  void DisplayItem(const ViewDataCollectionGroupFighter& tribe) override;

 private:
  void Bind(Binder& bind) override;
  void OnRewardButtonClicked(Vec2 position) override { onRewardButtonClicked(mTribeId, position); }

  std::vector<Ref<CellFighterCollection>> fighterCells;
  Ref<FavorabilityGauge> favorability;
  int mTribeId = 0;
};

}  // namespace pomble
