#pragma once

#include "engine/Prelude.h"
#include "model/Enums.h"

namespace pomble {

class SUILoopScroll;
class SUITab;

/// The player's recent fights, with a tab for the attacks and one for the defences.
class ItemBattleLog : public Component {
 public:
  void UpdateInfo();

 private:
  void Bind(Binder& bind) override;
  void OnClickTab(BattleType type);

  Ref<SUITab> tabAttack, tabDefense;
  Ref<SUILoopScroll> scrollLog;
  Ref<Node> txtEmpty;
  BattleType mCurrentType = BattleType::Attack;
};

}  // namespace pomble
