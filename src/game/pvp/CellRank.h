/*
 * Declares the ranking row that a loop scroll fills through DisplayItem, adding trophy, level,
 * name and tier widgets to what PlayerCell brings.
 */
#pragma once

#include "game/net/RankData.h"
#include "game/pvp/PlayerCell.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// A row of a ranking.
class CellRank : public PlayerCell, public ISUIScrollItem<RankData> {
 public:
  void DisplayItem(const RankData& data) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> txtRank, txtTrophy, txtLevel, txtName;
  Ref<Image> imgBg, imgRankFrame, imgTier;
  Ref<Node> rtText;
};

}  // namespace pomble
