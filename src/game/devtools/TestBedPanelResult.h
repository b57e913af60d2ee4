#pragma once

#include "engine/Prelude.h"
#include "game/devtools/SceneTestBed.h"

namespace pomble {

/// Lists each fighter of a finished test with its stats and counters.
class TestBedPanelResult : public Component {
 public:
  void Show(const std::vector<TestBedBattleData>& results, int repetitions);

 private:
  void Bind(Binder& bind) override;

  Ref<Text> txtRound;
  std::vector<Ref<Node>> goFighterList;
  std::vector<Ref<Text>> txtNameList, txtDescList, txtResultList;
};

}  // namespace pomble
