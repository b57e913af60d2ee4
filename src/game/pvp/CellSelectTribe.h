#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

struct Data_Tribe;

/// A tribe at the grade that it lends the player, or its silhouette while it lends none.
class CellSelectTribe : public Component, public ISUIScrollItem<Shared<Data_Tribe>> {
 public:
  static inline Action<int> OnClickEvent;

  void DisplayItem(const Shared<Data_Tribe>& tribe) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> imgMask, imgGradeIcon, imgFrame;
  Ref<Text> txtName;
  Ref<Node> goGradation;
  int mTribeID = 0;
};

}  // namespace pomble
