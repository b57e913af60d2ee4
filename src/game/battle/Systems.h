#pragma once

#include "game/battle/GraphWalker.h"
#include "game/battle/RootSystem.h"

namespace pomble {

class InDataGhost;
class UnitFighter;
struct InDataBuff;

/// Starts new buffs, times and ticks running ones, and ends and drops those that are over. A buff that only changes a
/// status does nothing here: it is applied where the status is read.
class SystemBuff : public ISystem {
 public:
  void UpdateSystem() override;

 private:
  static void StartBuff(UnitFighter& unit, InDataBuff& buff);
  static void DurationProcess(UnitFighter& unit, InDataBuff& buff);
  /// One application, or one tick.
  static void SetBuff(UnitFighter& unit, InDataBuff& buff);
  static void EndBuff(UnitFighter& unit, InDataBuff& buff);
};

/// Decides what each fighter does next, by walking its behaviour graph unless a buff controls it.
class SystemFighterAI : public ISystem {
 public:
  void UpdateSystem() override;

 private:
  static void CheckNode(UnitFighter& unit);
  /// Answers whether sleep, stun, rage or fear took the decision.
  static bool PatternChangeBuff(UnitFighter& unit);
  static std::optional<GraphWalker::Result> ExcuteNode(UnitFighter& unit, const Data_Pattern& node);
  static void ExcuteAct(UnitFighter& unit, const Data_Pattern& node);
  static void ActAI(UnitFighter& unit, UnitAction action);
  static void MoveToItem(UnitFighter& unit);
};

/// Keeps the fighters inside the arena, lands them, moves them and lets them recover.
class SystemFighterUnit : public ISystem {
 public:
  void UpdateSystem() override;

  /// Redraws the HP bars, and keeps them apart.
  static void RefreshBars();
};

/// Lets the camera lean towards the fight, and moves the scenery with it.
class SystemBackground : public ISystem {
 public:
  void UpdateSystem() override;

 private:
  std::optional<float> TargetX();

  /// The leftmost and the rightmost fighter.
  Ref<UnitFighter> mainTargetUnit;
  Ref<UnitFighter> subTargetUnit;
};

/// Decides when and where the ghost drops its miracles.
class SystemGhostAI : public ISystem {
 public:
  void UpdateSystem() override;

 private:
  static std::optional<GraphWalker::Result> ExcuteNode(InDataGhost& ghost, const Data_Pattern& node);
  static bool CheckCondition(InDataGhost& ghost, const Data_Pattern& node);
  static void ExcuteAct(InDataGhost& ghost, const Data_Pattern& node);
};

}  // namespace pomble
