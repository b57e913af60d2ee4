#pragma once

#include "engine/Prelude.h"
#include "game/battle/InDataStatus.h"
#include "game/ui/SUILoopScroll.h"

namespace pomble {

/// A list cell with a fighter's stat and what totems add to it, or with a set.
class CellFighterStatus : public Component, public ISUIScrollItem<InDataStatus> {
 public:
  void DisplayItem(const InDataStatus& line) override;

 private:
  void Bind(Binder& bind) override { BIND(txtName, txtStatus); }

  Ref<Text> txtName, txtStatus;
};

/// A list cell with a stat that a skill changes.
class CellFighterSkill : public Component, public ISUIScrollItem<InDataStatus> {
 public:
  void DisplayItem(const InDataStatus& line) override;

 private:
  void Bind(Binder& bind) override { BIND(txtName, txtStatus); }

  Ref<Text> txtName, txtStatus;
};

}  // namespace pomble
