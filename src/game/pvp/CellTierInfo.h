#pragma once

#include "engine/Prelude.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

struct Data_PvPTier;

/// One tier of the ladder: what it takes, what reaching it pays, and what ending a season in it pays.
class CellTierInfo : public Component, public ISUIScrollItem<Shared<Data_PvPTier>> {
 public:
  void DisplayItem(const Shared<Data_PvPTier>& data) override;

 private:
  void Bind(Binder& bind) override;
  void ShowSeasonBox(int tier, int ownTier);

  Ref<Image> imgIcon, imgTitleFrame, imgSeasonBox, imgSeasonTail;
  Ref<Text> txtName, txtTrophy, txtTierUpReward, txtSeasonReward;
  Ref<CanvasGroup> tierUpGroup, seasonGroup;
  Ref<Node> goCheck, goSeasonShadow;
};

}  // namespace pomble
