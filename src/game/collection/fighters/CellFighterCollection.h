#pragma once

#include "game/collection/fighters/ViewDataFighterCollection.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// A fighter's mask with its wins and fights, or a silhouette until it is collected.
class CellFighterCollection : public Component, public ISUIScrollItem<ViewDataCollectionIndividualFighter> {
 public:
  static inline Action<const ViewDataCollectionIndividualFighter&> onClick;

  void DisplayItem(const ViewDataCollectionIndividualFighter& fighter) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> fighterImage, fighterBackgroundImage;
  Ref<Text> winCountText, playCountText;
  ViewDataCollectionIndividualFighter mData;
};

}  // namespace pomble
