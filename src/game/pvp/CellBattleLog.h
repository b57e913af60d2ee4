#pragma once

#include "game/pvp/PlayerCell.h"
#include "game/ui/SUILoopScroll.h"
#include "model/Shared.h"

namespace pomble {

struct UserPvPResultData;

/// One past fight: against whom, how long ago, and for how many trophies.
class CellBattleLog : public PlayerCell, public ISUIScrollItem<Shared<UserPvPResultData>> {
 public:
  void DisplayItem(const Shared<UserPvPResultData>& data) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> txtDesc, txtTrophy, txtTime;
};

}  // namespace pomble
