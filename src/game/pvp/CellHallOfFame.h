/*
 * Declares a scroll list cell that takes its record by reference in DisplayItem and shows it
 * through the widgets named in Bind.
 */
#pragma once

#include "game/pvp/HallOfFameData.h"
#include "game/pvp/PlayerCell.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// The winner of a past season.
class CellHallOfFame : public PlayerCell, public ISUIScrollItem<HallOfFameData> {
 public:
  void DisplayItem(const HallOfFameData& data) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> txtName, txtLevel, txtComment, txtSeason;
  Ref<Image> imgTier;
};

}  // namespace pomble
