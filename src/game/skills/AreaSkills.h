// The skills that act on everyone around the caster.
#pragma once

#include "game/skills/SkillBase.h"

namespace pomble {

/// A roar that knocks down, for `Value1` of the attack power, and gives the caster `BuffID` for `Value2` seconds.
class SkillRage : public SkillBase {
  Routine Excute() override;
};

/// A flash that staggers, and lays `BuffID` for `Value1` seconds.
class SkillSunLight : public SkillBase {
  Routine Excute() override;
};

/// Dances until its motion's striking frame.
class SkillDance : public SkillBase {
  Routine Excute() override;
  void Exit() override;
  /// At the start, and then twice a second.
  virtual void OnBeat() const {}
};

/// Each beat gives `BuffID` to whoever is awake within `Value2`.
class SkillSleepDance : public SkillDance {
  void OnBeat() const override { Sleep(); }
  void Sleep() const;
};

}  // namespace pomble
